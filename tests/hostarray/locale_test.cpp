/*
 * Checks that numbers are read and written with a decimal point even while the process runs in a
 * locale that uses a comma. The fixture first proves that strtod and to_string really follow that
 * locale, since otherwise the tests would pass without showing anything.
 */
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "gui/hostarray/NStrings.hpp"
#include "gui/hostarray/convert_from_string_utils.hpp"
#include "tests/support/arrays.hpp"

namespace gui_objects {
namespace {

/// Puts the process into the locale that the build has made for this test.
class DecimalCommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("LOCPATH", TEST_LOCALE_PATH, 1), 0);
    ASSERT_NE(std::setlocale(LC_ALL, TEST_LOCALE_NAME), nullptr);
    ASSERT_EQ(std::strtod("1.5", nullptr), 1) << "the locale has no effect on the C runtime";
    ASSERT_EQ(std::to_string(1.5), "1,500000");
  }

  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
};

TEST_F(DecimalCommaLocale, NumbersAreReadWithAPoint) {
  using convert_from_string_utils::parse_1x4_double;
  // 0x1.8 is 1 + 8/16 = 1.5, and 0.1e999 is beyond the range of double and becomes infinity.
  EXPECT_EQ(parse_1x4_double("1.5,+2.5e1,0x1.8,0.1e999"), Point4d(1.5, 25, 1.5, positiveInfinity()));
}

TEST_F(DecimalCommaLocale, NumbersAreWrittenWithAPoint) {
  const NStrings list(test_support::makeArray({1, 1}, {1234.5}).get());
  EXPECT_STREQ(list[0], "1234.5");
}

}  // namespace
}  // namespace gui_objects
