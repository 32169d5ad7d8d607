/*
 * Checks that cookies count up from 1, reach the largest 64-bit value and then throw on repeated
 * calls.
 */
#include "gui/g_obj/window/Cookie.hpp"

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(CookieFactory, CountsUpFromOneAndNeverWraps) {
  CookieFactory factory;
  EXPECT_EQ(factory.create(), 1);
  EXPECT_EQ(factory.create(), 2);

  // Jumping to the maximum tests the last valid cookie without counting there.
  factory.setNextCookieForTesting(std::numeric_limits<std::int64_t>::max());
  std::ostringstream text;
  text << factory.create();
  EXPECT_EQ(text.str(), "9223372036854775807");
  EXPECT_THROW(factory.create(), CookieFactoryOverflow);
  EXPECT_THROW(factory.create(), CookieFactoryOverflow);
}

}  // namespace
}  // namespace gui_objects
