/*
 * Checks that strings order by length first and then by unsigned code units, and that an embedded
 * zero unit survives construction from a std::u16string but ends a plain literal.
 */
#include "gui/geometry/base/UTF16String.hpp"

#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

TEST(UTF16String, OrdersByLengthAndThenByUnsignedUnits) {
  const char16_t* ascending[] = {u"", u"b", u"\x8000", u"\xFFFF", u"aa", u"ab", u"ba", u"aaa"};
  // The loop variables are references into the array, so comparing their addresses compares
  // positions in the ascending list.
  for (const char16_t* const& a : ascending) {
    for (const char16_t* const& b : ascending) {
      EXPECT_EQ(UTF16String(a) < UTF16String(b), &a < &b);
      EXPECT_EQ(UTF16String(a) == UTF16String(b), &a == &b);
    }
  }
}

TEST(UTF16String, KeepsAZeroUnitOnlyFromAString) {
  EXPECT_EQ(UTF16String(u"ab\0c").length(), 2U);
  EXPECT_EQ(UTF16String(std::u16string(u"ab\0c", 4)).length(), 4U);
}

}  // namespace
}  // namespace gui_objects
