/*
 * Checks the byte layout, equality and size limits of a pixel buffer, and that the do-nothing
 * renderer can be instantiated and returns null for what it is asked to create.
 */
#include "gui/geometry/drawing/PixelBuffer.hpp"

#include <cstdint>
#include <stdexcept>

#include "gui/geometry/drawing/NullDraw2D.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using enum renderer::Texture::InterpolationMode;

std::vector<int> bytesOf(const PixelBuffer& buffer) { return {buffer.data(), buffer.data() + 4 * buffer.size()}; }

TEST(PixelBuffer, StoresRowsOfRedGreenBlueAlpha) {
  EXPECT_EQ(bytesOf(PixelBuffer(1, 2, Nearest)), std::vector<int>(8, 0));

  PixelBuffer buffer(2, 2, Color4b(1, 2, 3, 4), Nearest);
  // Column 0 of row 1 is pixel 1 * 2 + 0 = 2, which starts at byte 8.
  buffer.setPixel(0, 1, {5, 6, 7, 8});
  EXPECT_EQ(bytesOf(buffer), (std::vector{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4}));
  EXPECT_EQ(buffer.pixel(0, 1), Color4b(5, 6, 7, 8));
}

TEST(PixelBuffer, EqualsByShapeModeAndBytes) {
  PixelBuffer source(2, 3, Bilinear);
  const PixelBuffer buffer = std::move(source);
  EXPECT_TRUE(buffer == PixelBuffer(2, 3, Bilinear));
  EXPECT_TRUE(buffer != PixelBuffer(3, 2, Bilinear));
  EXPECT_TRUE(buffer != PixelBuffer(2, 3, Nearest));
  EXPECT_TRUE(buffer != PixelBuffer(2, 3, Color4b(0, 0, 0, 1), Bilinear));
}

TEST(PixelBuffer, RefusesASizeWhoseByteCountWraps) {
  // With a 64-bit size_t, 2^31 * 2^31 pixels of 4 bytes make 2^64 bytes, which wraps to 0. In the
  // second case the pixel count wraps already. A zero side is accepted whatever the other one is.
  constexpr std::size_t kRoot = std::size_t{1} << 31;
  EXPECT_THROW(PixelBuffer(kRoot, kRoot, Nearest), std::length_error);
  EXPECT_THROW(PixelBuffer(2 * kRoot, 2 * kRoot, Color4b(), Nearest), std::length_error);
  EXPECT_TRUE(PixelBuffer(SIZE_MAX, 0, Color4b(), Nearest).empty());
}

TEST(NullDraw2D, IsACompleteRendererThatCreatesNothing) {
  // This stops compiling if Draw2D gains a pure virtual function that NullDraw2D does not
  // implement.
  const test::NullDraw2D null;
  const Draw2D& renderer = null;
  const Color4b color;
  EXPECT_EQ(renderer.createColormap(&color, 1), nullptr);
  EXPECT_EQ(renderer.createTexture(&color, 1, 1, Nearest), nullptr);
}

}  // namespace
}  // namespace gui_objects
