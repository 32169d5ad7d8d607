/*
 * Follows colour records through copying, destruction, comparison and conversion to value types,
 * using the count of live allocations to see when a record is really freed.
 */
#include "gui/g_obj/window/color_record.hpp"

#include <cstddef>

#include "gui/geometry/drawing/Color.hpp"
#include "host/Session.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(ColorRecord, OutlivesDestructionWhileATableHoldsIt) {
  const std::size_t blocks = host::liveAllocationCount();
  Color_tag* const held = Color3d(0.25, 0.5, 1).asColorPtr();
  EXPECT_EQ(get_ColorPtr_pixel(held), -1);
  set_ColorPtr_pixel(held, 7);
  held->gotten = true;
  destroy_ColorPtr(held);
  // The record is still allocated because gotten was set when destroy_ColorPtr was called.
  ASSERT_EQ(host::liveAllocationCount(), blocks + 1);

  Color_tag* const copy = copy_ColorPtr(held);
  EXPECT_TRUE(Is_ColorPtrRGB_Equal(copy, 0.25, 0.5, 1));
  EXPECT_EQ(get_ColorPtr_pixel(copy), 7);
  // A copy takes the pixel, here 7, but not the hold.
  EXPECT_FALSE(gotten(copy));
  duplicate_ColorPtr(copy, held);
  EXPECT_TRUE(gotten(held));

  // Without clearing the hold, the loop below would leave this record allocated.
  held->gotten = false;
  for (Color_tag* color : {held, copy, copy_ColorPtr(nullptr)}) destroy_ColorPtr(color);
  EXPECT_EQ(host::liveAllocationCount(), blocks);
}

TEST(ColorRecord, ComparesExactlyOrWithinTolerance) {
  // In doubles 0.1 + 0.2 is 0.30000000000000004, so a and b differ exactly but match within the
  // tolerance, while the 0.01 of blue in c exceeds it.
  const Color_tag a{0.3, 0, 0}, b{0.1 + 0.2, 0, 0}, c{0.3, 0, 0.01};
  EXPECT_FALSE(Is_ColorPtrColor_Equal(&a, &b));
  EXPECT_EQ(suIsSameColor(&a, &b), 1);
  EXPECT_EQ(suIsSameColor(&a, &c), 0);
  EXPECT_EQ(suIsSameColor(&a, nullptr), 0);
  EXPECT_EQ(suIsSameColor(nullptr, nullptr), 1);
}

TEST(ColorRecord, IsClampedWhenItBecomesAValue) {
  Color_tag wild{2, 0.5, kNaN};
  // The 2 is cut to 1 and the NaN becomes 0.
  EXPECT_EQ(Color4d(&wild), Color4d(1, 0.5, 0, 1));
  EXPECT_EQ(Color3d(nullptr), Color3d());
}

}  // namespace
}  // namespace gui_objects
