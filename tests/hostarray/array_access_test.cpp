/*
 * Reads numeric arrays through dispatchers that look at the stored class, choose the matching
 * element type and pass the callable a typed view of the real parts. The tests feed them one
 * callable that turns any such view into doubles, so the same expectations serve all numeric
 * classes. Further tests cover the class look-up beneath the dispatchers, the compile-time traits
 * for each class number, and the owning pointer that holds the arrays.
 */
#include "gui/hostarray/array_access.hpp"

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui/geometry/base/exceptions.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "gui/hostarray/MatrixTraits.hpp"
#include "host/Session.hpp"
#include "tests/support/arrays.hpp"

namespace gui_objects {
namespace {

using test_support::makeArray;
using testing::ElementsAre;

// Generic, because the element type differs with the array's class; its result type is the same
// for all of them, so a dispatcher can return it.
constexpr auto toDoubles = [](auto elements) {
  std::vector<double> values(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) values[i] = elements.asDouble(i);
  return values;
};

template <class T>
void expectClassHolds(int number) {
  SCOPED_TRACE(number);
  using Limits = std::numeric_limits<T>;
  // The middle element is never written, so the 0 expected there shows that a new matrix is
  // zeroed.
  const ArrayPtr array = createMatrix<T>(1, 3);
  EXPECT_EQ(vxGetClassID(array.get()), vxClassID{number});
  dataOf<T>(array.get()).front() = Limits::lowest();
  dataOf<T>(array.get()).back() = Limits::max();
  // The largest 64-bit integers have no exact double, so the expected limits go through the same
  // cast and round alike.
  EXPECT_THAT(visitNumeric(array.get(), toDoubles),
              ElementsAre(static_cast<double>(Limits::lowest()), 0, static_cast<double>(Limits::max())));
}

TEST(VisitNumeric, ReadsEachClassInItsOwnType) {
  expectClassHolds<double>(6);
  expectClassHolds<float>(7);
  expectClassHolds<std::int8_t>(8);
  expectClassHolds<std::uint8_t>(9);
  expectClassHolds<std::int16_t>(10);
  expectClassHolds<std::uint16_t>(11);
  expectClassHolds<std::int32_t>(12);
  expectClassHolds<std::uint32_t>(13);
  expectClassHolds<std::int64_t>(14);
  expectClassHolds<std::uint64_t>(15);
}

TEST(VisitNumeric, ReadsOnlyTheRealPartsOfComplexData) {
  const auto array = makeArray<std::int16_t>({2, 2}, {1, -1, 2, -2, 3, -3, 4, -4}, vxComplexity::Complex);
  EXPECT_EQ(elementStride(array.get()), 2U);
  EXPECT_THAT(visitNumeric(array.get(), toDoubles), ElementsAre(1, 2, 3, 4));
  // A slice counts elements, not stored numbers: start 2 and length 2 select 3 and 4, although
  // these lie at positions 4 and 6 of the interleaved data.
  EXPECT_THAT(visitNumeric(array.get(), [](auto elements) { return toDoubles(elements.slice(2, 2)); }),
              ElementsAre(3, 4));
}

TEST(VisitNumeric, TakesLogicalOnlyWhenAskedAndNoOtherClass) {
  const ArrayPtr logical(vxCreateNumericMatrix(1, 2, vxClassID::Logical, vxComplexity::Real));
  dataOf<bool>(logical.get())[1] = true;
  EXPECT_THAT(visitNumericOrLogical(logical.get(), toDoubles), ElementsAre(0, 1));
  EXPECT_THAT(visitNumericOrLogical(makeArray<float>({1, 1}, {2.5}).get(), toDoubles), ElementsAre(2.5));
  EXPECT_THROW(visitNumeric(logical.get(), toDoubles), InvalidArrayClassException);

  // From 0 to 18, these are the numbers left once logical (3) and the numeric classes (6 to 15)
  // are taken out.
  for (const int number : {0, 1, 2, 4, 5, 16, 17, 18}) {
    const ArrayPtr other(vxCreateNumericMatrix(1, 1, vxClassID{number}, vxComplexity::Real));
    EXPECT_THROW(visitNumericOrLogical(other.get(), [](auto) {}), InvalidArrayClassException) << number;
  }
}

/// Opens the class look-up of the dispatchers to the test below.
struct ClassReader : vq::TL::detail::ArrayDispatcherBase {
  using ArrayDispatcherBase::getClassID;
};

TEST(ArrayDispatcherBase, ReadsTheStoredClassOrAsksTheHostForObjects) {
  host::Session session;
  session.setObjectClass(vxClassID::Char);
  for (const int number : {0, 1, 6, 15, 16, 17, 18}) {
    const vxClassID stored{number};
    const ArrayPtr array(vxCreateNumericMatrix(1, 1, stored, vxComplexity::Real));
    // Numbers below Opaque come back as stored; 17 and 18 yield Char, the answer set in the
    // session.
    EXPECT_EQ(ClassReader::getClassID(array.get()), stored < vxClassID::Opaque ? stored : vxClassID::Char) << number;
  }
}

TEST(AutoPtr, DestroysEachArrayExactlyOnce) {
  static_assert(!std::is_copy_constructible_v<ArrayPtr> && !std::is_copy_assignable_v<ArrayPtr>);
  const test_support::LeakCheck leakCheck;
  ArrayPtr first = createMatrix<double>(1, 1);
  vxArray_tag* const array = first.get();
  ArrayPtr second(std::move(first));
  first = createMatrix<double>(2, 2);
  // `first` must destroy its 2-by-2 array before taking the original one back from `second`.
  first = std::move(second);

  // The alias makes the next line a move onto itself, which must keep the array.
  ArrayPtr& same = first;
  first = std::move(same);
  // For a moment two pointers own the same array, so assignment must notice the equal address and
  // destroy nothing. The same holds for reset below, and reading the element count shows that the
  // array is still alive.
  first = ArrayPtr(array);
  EXPECT_EQ(first.reset(array).get(), array);
  EXPECT_EQ(vxGetElementCount(array), 1U);

  // After release the array belongs to the caller, who has to destroy it by hand.
  VxArrayDtor::destroy(first.release());
  EXPECT_FALSE(first);
  VxArrayDtor::destroy(nullptr);
}

template <int Number>
using Traits = vq::MatrixTraits<vxClassID{Number}>;

// A missing member makes the requires-expression false instead of breaking the build, so absence
// can be tested.
template <int Number>
constexpr bool kHasLimits = requires { Traits<Number>::minval; };

TEST(MatrixTraits, GiveNamesLimitsAndColourRanges) {
  // The pack runs from 0 to 18, so a name's position in the list is its class number.
  const auto names = []<int... Number>(std::integer_sequence<int, Number...>) {
    return std::vector<std::string_view>{Traits<Number>::name...};
  }(std::make_integer_sequence<int, 19>());
  EXPECT_THAT(names,
              ElementsAre("unknown", "cell", "struct", "logical", "char", "void", "double", "single", "int8", "uint8",
                          "int16", "uint16", "int32", "uint32", "int64", "uint64", "function", "opaque", "object"));
  // Compared as an integer, since a double would round this limit up to 2^64.
  EXPECT_EQ(Traits<15>::maxval, 18446744073709551615U);
  EXPECT_EQ(Traits<3>::default_color_range, std::pair(false, true));
  EXPECT_EQ(Traits<7>::default_color_range, std::pair(0.0F, 1.0F));
  EXPECT_THAT(Traits<10>::default_color_range, testing::Pair(-32768, 32767));
  static_assert(kHasLimits<8> && !kHasLimits<6> && !kHasLimits<4>);
}

}  // namespace
}  // namespace gui_objects
