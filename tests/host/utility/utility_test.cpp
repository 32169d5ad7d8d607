/*
 * Checks the host's utility functions at their edges: floating-point comparison, allocation,
 * string handling, pointer sets and interrupts. Tests that allocate run under a leak check or a
 * session, and results are held in owning pointers so that an early exit still frees them. The
 * interrupt test depends on its order, because one raised interrupt is first hidden, then seen,
 * then consumed.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/host.hpp"
#include "tests/support/arrays.hpp"

namespace {

using foundation::core::except::bad_alloc;
using host::UtPtr;
using test_support::LeakCheck;

TEST(Tolerance, IsRelativeWithAFloorFarBelowRealData) {
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  struct Case {
    double a, b;
    bool equal;
  };
  // The tolerance is one epsilon relative to the operands, with epsilon squared, about 4.9e-32, as
  // the floor near zero. Infinity minus infinity is NaN, so equal infinities can't be recognised
  // by their difference, and a tolerance scaled by infinity would wrongly accept kMax.
  const Case cases[] = {{1, 1 + kEps, true},
                        {1, 1 + 2 * kEps, false},
                        {-1e300, -1e300 * (1 + kEps / 2), true},
                        {kEps * kEps, 0, true},
                        {2 * kEps * kEps, 0, false},
                        {1e-9 * 1e-9, 0, false},
                        {kInf, kInf, true},
                        {kInf, kMax, false},
                        {kMax, -kMax, false},
                        {NAN, NAN, false},
                        {NAN, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(utEqualWithinEps(c.a, c.b), c.equal) << c.a << " and " << c.b;
    EXPECT_EQ(utEqualWithinEps(c.b, c.a), c.equal) << c.b << " and " << c.a;
  }
}

TEST(Allocators, GrantNoBytesAndRefuseSizesThatOverflow) {
  const LeakCheck leakCheck;
  EXPECT_NE(UtPtr<void>(utMalloc(0)), nullptr);
  EXPECT_NE(host::allocateZeroedArray<int>(0), nullptr);

  // With a 64-bit size_t this is 2^61 + 1, and 8 times that wraps to 8, a small request that would
  // succeed if the product went unchecked.
  constexpr std::size_t kWrapsToEight = SIZE_MAX / 8 + 2;
  EXPECT_EQ(utCalloc(kWrapsToEight, 8), nullptr);
  EXPECT_EQ(vxMalloc(SIZE_MAX - 3), nullptr);
  EXPECT_THROW(static_cast<void>(host::allocateArray<double>(kWrapsToEight)), bad_alloc);
  EXPECT_THROW(static_cast<void>(vxCalloc(kWrapsToEight, 8)), bad_alloc);
}

TEST(Allocators, ReallocationKeepsTheElementsAlsoWhenItFails) {
  const LeakCheck leakCheck;
  UtPtr<int[]> numbers;
  host::reallocateArray(numbers, 1);
  numbers[0] = 7;
  host::reallocateArray(numbers, 100'000);
  // The failed call must leave numbers owning its old block, since the next line still reads from
  // it.
  EXPECT_THROW(host::reallocateArray(numbers, SIZE_MAX), bad_alloc);
  EXPECT_EQ(numbers[0], 7);
}

TEST(Strings, SearchNeverFindsPartOfACharacterOrTheEnd) {
  // In UTF-8 é is the bytes C3 A9, so the first A9 sits at offset 1 inside a character and the
  // stray one at offset 3 is the match. The final E2 is a lead byte with nothing after it, and
  // stepping by its full length would run past the terminator.
  const char* const text = "é,\xA9,\xE2";
  EXPECT_EQ(utMultiByteStrChr(text, ','), text + 2);
  EXPECT_EQ(utMultiByteStrChr(text, '\xA9'), text + 3);
  EXPECT_EQ(utMultiByteStrChr(text, '\xE2'), text + 5);
  EXPECT_EQ(utMultiByteStrChr(text, '\0'), nullptr);

  const char16_t* const wide = u"a^\0_";
  EXPECT_EQ(utf16_strchr(wide, u'^'), wide + 1);
  EXPECT_EQ(utf16_strchr(wide, u'_'), nullptr);
}

TEST(Strings, CopyLowerAndConvert) {
  const LeakCheck leakCheck;
  const UtPtr<char> copy(utStrdup("@AZ[É"));
  EXPECT_STREQ(utLowerCase(copy.get()), "@az[É");
  // Source and destination overlap by all but one byte, so the copy has to tolerate overlap, which
  // plain strcpy does not.
  EXPECT_STREQ(utStrcpy(copy.get(), copy.get() + 1), "az[É");
  EXPECT_EQ(utStrdup(nullptr), nullptr);

  EXPECT_STREQ(UtPtr<char>(utf16_to_utf8(u"αβ\0γ", UINT32_MAX)).get(), "αβ");
  EXPECT_STREQ(UtPtr<char>(utf16_to_utf8(u"αβ", 1)).get(), "α");
  EXPECT_EQ(std::u16string(UtPtr<char16_t>(utf8_to_utf16("α😀")).get()), u"α😀");

  for (const char16_t space : {u' ', u'\t', u'\x85', u'\u2003'}) EXPECT_TRUE(zqu_isspace(space)) << int{space};
  // U+0120 has the low byte 0x20, a space, so the test must look at the whole unit.
  for (const char16_t other : {u'\0', u'\u00A0', u'\u0120'}) EXPECT_FALSE(zqu_isspace(other)) << int{other};
}

TEST(PointerSet, WalksEachElementOnce) {
  host::Session session;
  int items[4];
  test_support::expectEachAllocationFailureThrows<bad_alloc>(session, [&] {
    const std::unique_ptr<Set_tag, decltype(&utDestroySet)> set(utCreateSet(), utDestroySet);
    EXPECT_EQ(utGetNextSetElement(set.get(), nullptr), nullptr);
    // Index 2 is added twice and index 1 removed twice; the repeats must change nothing.
    for (const int i : {2, 0, 3, 2, 1}) utAddElementToSet(set.get(), &items[i]);
    for (const int i : {1, 1}) utRemoveElementFromSet(set.get(), &items[i]);

    std::vector<void*> walked;
    // Null both starts the walk and marks its end.
    for (void* item = nullptr; (item = utGetNextSetElement(set.get(), item));) walked.push_back(item);
    EXPECT_THAT(walked, testing::UnorderedElementsAre(&items[0], &items[2], &items[3]));
  });
}

TEST(Interrupts, WaitWhileOffAndAreThrownOnce) {
  host::Session session;
  session.raiseInterrupt();
  {
    const utInterruptMode off(utInterruptMode::Off);
    EXPECT_FALSE(utIsInterruptPending());
    EXPECT_NO_THROW(utInterruptState::ThrowIfInterruptPending());
    // Off applies only to the thread that set it, so another thread still sees the interrupt; the
    // join keeps that check inside the scope.
    std::thread([] { EXPECT_TRUE(utIsInterruptPending()); }).join();
  }
  EXPECT_TRUE(utIsInterruptPending());
  // Throwing clears the pending interrupt.
  EXPECT_THROW(utInterruptState::ThrowIfInterruptPending(), Zelquor::System::InterruptException);
  EXPECT_FALSE(utIsInterruptPending());
}

}  // namespace
