/*
 * Checks a fast scan for the extents of an array against the plain definition: feeding the real
 * parts, as doubles, one by one into a DataExtents. Random arrays of each numeric class, real and
 * complex, are scanned both ways and must agree in every bit. Fixed arrays then cover the scan of
 * a single column and the inputs that have no extents.
 */
#include "gui/hostarray/array_limits.hpp"

#include <array>
#include <bit>
#include <random>

#include "gui/hostarray/array_access.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using host::OwnedArray;
using test_support::makeArray;
using vq::Limits::computeExtents;

/// Tells the zeros apart, and the NaNs.
std::array<std::uint64_t, 5> bitsOf(const DataExtents& e) {
  // Comparing doubles would make 0 equal -0 and no NaN equal itself; comparing their bits does
  // neither.
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  return {bits(e.getMinValue()), bits(e.getMaxNegative()), bits(e.getMinPositive()), bits(e.getMaxValue()),
          e.initialized()};
}

/// A few of the values at which a scan of `T` can go wrong, so that one array may lack a sign or any finite value.
template <class T>
std::vector<T> pickValues(std::mt19937& random) {
  using Limits = std::numeric_limits<T>;
  // For unsigned types -1 and -7 wrap to the top of the range, such as 255 and 249 for eight bits.
  std::vector<T> values = {0, 1, 7, T(-1), T(-7), Limits::lowest(), Limits::max(), T(Limits::max() - 1)};
  if constexpr (std::floating_point<T>) {
    values.insert(values.end(), {T(-0.0), T(-0.0), T(0), Limits::denorm_min(), -Limits::denorm_min(),
                                 Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()});
  }
  std::ranges::shuffle(values, random);
  // Keeps one to six of the shuffled values, so an array can consist of nothing but NaN or of one
  // sign.
  values.resize(1 + random() % 6);
  return values;
}

template <class T>
void expectScanEqualsAccumulation(std::mt19937& random, vxComplexity complexity) {
  const std::size_t count = 1 + random() % 100;
  const OwnedArray array(vxCreateNumericMatrix(count, 1, host::kNumericClassOf<T>, complexity));
  const std::size_t stride = elementStride(array.get());
  T* const numbers = static_cast<T*>(vxGetData(array.get()));
  // In complex arrays the imaginary parts keep this 99, which is not among the picked values, so a
  // scan that read them could show up in the limits.
  std::fill_n(numbers, count * stride, T{99});

  const std::vector<T> values = pickValues<T>(random);
  DataExtents expected;
  // With 100 elements about four draw from the whole list; with four or fewer, all of them do.
  for (std::size_t i = 0; i < count; ++i) {
    // Mostly the first, so that a limit often rests on one element.
    numbers[i * stride] = values[random() % count < 4 ? random() % values.size() : 0];
    expected.accumulate(static_cast<double>(numbers[i * stride]));
  }
  EXPECT_EQ(bitsOf(computeExtents(array.get())), bitsOf(expected)) << static_cast<int>(host::kNumericClassOf<T>);
}

TEST(ArrayLimits, EqualsAccumulatingTheRealPartsInOrderBitForBit) {
  // The fixed seed repeats the same arrays on each run, so a mismatch can be reproduced.
  std::mt19937 random(1);
  for (int id = 6; id <= 15; ++id) {
    // Stops at the first mismatch instead of reporting up to a thousand.
    for (int trial = 0; trial < 1000 && !HasFailure(); ++trial) {
      visitNumericClass(vxClassID{id}, [&]<class T>(std::type_identity<T>) {
        expectScanEqualsAccumulation<T>(random, trial % 2 ? vxComplexity::Complex : vxComplexity::Real);
      });
    }
  }
}

TEST(ArrayLimits, ScansOneColumnOfSeveral) {
  // The real parts are 1, 2 on the first page and -5, 3 on the second. Columns are counted on
  // across pages, so column 1 is the second page and column 2 lies past the end.
  const OwnedArray pages = makeArray<std::int16_t>({2, 1, 2}, {1, 9, 2, 9, -5, 9, 3, 9}, vxComplexity::Complex);
  EXPECT_TRUE(isEqual(computeExtents(pages.get(), 0), DataExtents(1, 2)));
  EXPECT_TRUE(isEqual(computeExtents(pages.get(), 1), DataExtents(-5, 3)));
  EXPECT_FALSE(computeExtents(pages.get(), 2).initialized());
  // A plain 2-by-1 array gives no extents even for column 0, unlike the paged array above.
  EXPECT_FALSE(computeExtents(makeArray<double>({2, 1}, {1, 2}).get(), 0).initialized());
}

TEST(ArrayLimits, ArraysWithoutNumbersHaveNoExtents) {
  const OwnedArray arrays[] = {nullptr, makeArray<double>({0, 2}, {}),
                               OwnedArray(vxCreateNumericMatrix(2, 2, vxClassID::Logical, vxComplexity::Real)),
                               OwnedArray(vxCreateNumericMatrix(2, 2, vxClassID::Char, vxComplexity::Real))};
  for (const OwnedArray& array : arrays) {
    EXPECT_FALSE(computeExtents(array.get()).initialized());
    EXPECT_FALSE(computeExtents(array.get(), 1).initialized());
  }
}

}  // namespace
}  // namespace gui_objects
