/*
 * Checks that colours clamp their channels to 0 to 1, turn NaN into 0, convert to bytes by
 * rounding and blend only between their two ends.
 */
#include "gui/geometry/drawing/Color.hpp"

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

static_assert(sizeof(Color4b) == 4 && std::is_trivially_copyable_v<Color4b>);

TEST(Color, ClampsEveryChannel) {
  EXPECT_EQ(Color3d(1.5, -0.2, kNaN), Color3d(1, 0, 0));
  Color4d color;
  color.setGreen(2);
  color.setAlpha(kNaN);
  EXPECT_EQ(color, Color4d(0, 1, 0, 0));
}

TEST(Color, RoundsToTheNearestByteAndBack) {
  // 0.5 * 255 = 127.5 rounds up to 128, and a colour without alpha becomes opaque.
  EXPECT_EQ(Color3d(0.5, 0.001, 0.999).asColor4b(), Color4b(128, 0, 255, 255));
  for (int i = 0; i < 256; ++i) {
    const Color4b bytes(i, 255 - i, i / 2, i);
    EXPECT_EQ(bytes.asColor4d().asColor4b(), bytes);
    EXPECT_EQ(bytes.asColor4d().isOpaque(), bytes.isOpaque());
  }
  // Out-of-range channels survive here until the conversion to bytes, which has to clamp them
  // itself.
  const Color4d wild = Color4d::constructWithoutClamping(1e300, -1, kNaN, 1);
  EXPECT_EQ(wild.getGreen(), -1);
  EXPECT_EQ(wild.asColor4b(), Color4b(255, 0, 0, 255));
}

TEST(Color, BlendsWithoutExtrapolating) {
  const Color3d a(0, 0.25, 0.5), b(0.5, 0.5, 0);
  EXPECT_EQ(interpolate(2, a, b), b);
  EXPECT_EQ(interpolate(kNaN, a, b), a);
  // 0.25 * 255 = 63.75 gives 64, and 255 - 63.75 = 191.25 gives 191.
  EXPECT_EQ(interpolate(0.25, Color4b(0, 255, 8, 0), Color4b(255, 0, 8, 100)), Color4b(64, 191, 8, 25));
}

}  // namespace
}  // namespace gui_objects
