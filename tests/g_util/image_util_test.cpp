/*
 * Checks how the outer edges of an image are derived from its pixel centres, on linear and log
 * axes. The helpers build coordinate rows and colour arrays, call the function under test with a
 * converter strategy, and unpack the 1x2 result while taking ownership of it. The strategy carries
 * state between calls, which one test relies on. The rest covers the pass-through of data when
 * there are no colours, and errors and failed allocations under a leak check.
 */
#include "gui/g_util/image_util.hpp"

#include <cmath>
#include <utility>

#include "gui/g_util/DataConverterStrategy.hpp"
#include "gui/hostarray/array_access.hpp"
#include "host/array/array_memory.hpp"
#include "host/array/char_arrays.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects {
namespace {

using namespace test_support;
using host::OwnedArray;
using Pair = std::pair<double, double>;

OwnedArray row(std::initializer_list<double> values) { return makeArray({1, values.size()}, values); }

OwnedArray trueColors(std::size_t rows, std::size_t columns) {
  return matrix::detail::do_create_numeric({rows, columns, 3}, vxClassID::UInt8, vxComplexity::Real);
}

Pair takeExtents(vxArray_tag* extents) {
  // Takes ownership before the checks, so the array is released whatever they find.
  const ArrayPtr owner(extents);
  EXPECT_TRUE(vxGetClassID(extents) == vxClassID::Double && vxGetM(extents) == 1 && vxGetN(extents) == 2);
  return {dataOf<double>(extents)[0], dataOf<double>(extents)[1]};
}

// The rvalue reference lets callers pass a temporary strategy, which lives until the call is over.
// The image has two rows, so a mix-up of rows and columns shows for other column counts.
Pair xExtents(const OwnedArray& x, std::size_t columns, DataConverterStrategy&& strategy) {
  return takeExtents(getImageXExtents(x.get(), trueColors(2, columns).get(), strategy));
}

TEST(ImageExtents, ReachHalfAPixelBeyondTheOuterCentres) {
  struct Case {
    OwnedArray x;
    std::size_t columns;
    Pair extents;
  };
  // Only the first and last centres count: 1 to 10 over 5 columns is a pitch of 2.25, so the edges
  // lie 1.125 further out. A single centre, or two equal ones, gets a pitch of 1 from the first
  // value on, so 3 with 4 columns covers 3 to 6. Two centres for one column have no gap to divide,
  // and the whole distance is added: {2, 6} gives 2 - 4 and 6 + 4. The complex row is interleaved,
  // and its imaginary parts 50 and 60 are ignored.
  const Case cases[] = {
      {nullptr, 5, {0.5, 5.5}},
      {row({}), 1, {0.5, 1.5}},
      {row({1, 4, 7, 10}), 5, {-0.125, 11.125}},
      {row({10, 1}), 5, {11.125, -0.125}},
      {row({3}), 4, {2.5, 6.5}},
      {row({2, 2}), 4, {1.5, 5.5}},
      {row({2, 6}), 1, {-2, 10}},
      {row({5}), 1, {4.5, 5.5}},
      {makeArray<std::uint8_t>({2, 1}, {0, 255}), 256, {-0.5, 255.5}},
      {makeArray<std::uint64_t>({1, 2}, {0, 1ULL << 63}), 2, {-0x1p62, 0x3p62}},
      {makeArray<float>({1, 2}, {1, 50, 3, 60}, vxComplexity::Complex), 2, {0, 4}},
      {OwnedArray(vxCreateNumericMatrix(1, 1, vxClassID::Logical, vxComplexity::Real)), 2, {-0.5, 1.5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xExtents(c.x, c.columns, LinearDataConverterStrategy()), c.extents) << "case " << &c - cases;
  }

  LinearDataConverterStrategy linear;
  EXPECT_EQ(takeExtents(getImageYExtents(nullptr, trueColors(3, 7).get(), linear)), Pair(0.5, 3.5));
}

TEST(ImageExtents, AreWidenedInLogSpaceWhenTheCentresShareASign) {
  struct Case {
    OwnedArray x;
    std::size_t columns;
    Pair exponents;
  };
  // The expected values are exponents of ten. Centres 1 and 100 become 0 and 2, three columns give
  // a pitch of 1, and the edges are 10^-0.5 and 10^2.5. For a lone 0 both exponents are minus
  // infinity, so both edges are 0.
  const Case cases[] = {
      {row({1, 100}), 3, {-0.5, 2.5}},   {row({-1000, -10}), 3, {-3.5, -0.5}},
      {row({100}), 2, {1.5, 3.5}},       {row({-100}), 1, {-2.5, -1.5}},
      {row({0}), 1, {-kInf, -kInf}},     {row({0, 2}), 3, {-0.5, 2.5}},
      {row({-1, 10}), 12, {-1.5, 10.5}}, {nullptr, 5, {0.5, 5.5}},
  };
  for (const Case& c : cases) {
    const auto [lower, upper] = xExtents(c.x, c.columns, LogDataConverterStrategy());
    EXPECT_DOUBLE_EQ(lower, std::pow(10, c.exponents.first)) << "case " << &c - cases;
    EXPECT_DOUBLE_EQ(upper, std::pow(10, c.exponents.second)) << "case " << &c - cases;
  }
}

TEST(ImageExtents, LeaveTheConvertedCentresInTheStrategy) {
  // One strategy serves the calls below in order, and their order matters: a null x leaves the
  // centres of the call before it, here 2 and 3. A mixed row such as {NaN, 10} is stored without
  // taking logarithms.
  LogDataConverterStrategy log;
  const auto centresAfter = [&](const OwnedArray& x) {
    takeExtents(getImageXExtents(x.get(), trueColors(2, 2).get(), log));
    const LogDataConverterStrategy copy = log;
    return Pair(copy.getData(0), copy.getData(1));
  };
  EXPECT_EQ(centresAfter(row({10, 1000})), Pair(1, 3));
  EXPECT_EQ(centresAfter(row({100})), Pair(2, 3));
  EXPECT_EQ(centresAfter(nullptr), Pair(2, 3));
  EXPECT_EQ(centresAfter(row({kNaN, 10})).second, 10);
}

TEST(ImageExtents, PassTheDataThroughWithoutColours) {
  LinearDataConverterStrategy linear;
  EXPECT_EQ(getImageXExtents(nullptr, nullptr, linear), nullptr);

  const OwnedArray x = row({1, 2, 3});
  // Colours without rows leave nothing to measure, so x itself comes back as a temporary array
  // that shares its data. An empty x is instead rebuilt below as real, with its class and
  // dimensions kept.
  const ArrayPtr shared(getImageXExtents(x.get(), trueColors(0, 4).get(), linear));
  EXPECT_EQ(vxGetData(shared.get()), vxGetData(x.get()));
  EXPECT_EQ(vxGetArrayScope(shared.get()), host::kTemporaryScope);

  const OwnedArray empty = makeArray<float>({2, 0, 4}, {}, vxComplexity::Complex);
  const ArrayPtr copy(getImageYExtents(empty.get(), nullptr, linear));
  EXPECT_TRUE(vxGetClassID(copy.get()) == vxClassID::Single && !vxIsComplex(copy.get()));
  EXPECT_TRUE(std::ranges::equal(host::dimensionsOf(copy.get()), host::dimensionsOf(empty.get())));
  EXPECT_EQ(vxGetArrayScope(copy.get()), host::kTemporaryScope);
}

TEST(ImageExtents, FailWithoutLeaking) {
  host::Session session;
  const LeakCheck leakCheck;
  const auto errorFor = [](const OwnedArray& x) {
    return errorIdOf([&] { xExtents(x, 2, LinearDataConverterStrategy()); });
  };
  EXPECT_EQ(errorFor(OwnedArray(vxCreateString("ab"))), "VORLAN:gui:image_util:UnsupportedClass");
  const OwnedArray hollow = row({1});
  // Frees the buffer before the pointer is cleared, since it could not be reached afterwards and
  // the leak check would count it.
  vxFree(vxGetData(hollow.get()));
  vxSetData(hollow.get(), nullptr);
  EXPECT_EQ(errorFor(hollow), "VORLAN:gui:image_util:NullData");

  expectEachAllocationFailureThrows<std::bad_alloc>(session, [] {
    LogDataConverterStrategy log;
    // Covers both the computed extents and the pass-through, each with a filled and an empty x.
    for (const OwnedArray& colors : {trueColors(2, 2), trueColors(0, 2)}) {
      for (const OwnedArray& x : {row({1}), makeArray({2, 0, 4}, {})}) {
        const ArrayPtr extents(getImageXExtents(x.get(), colors.get(), log));
      }
    }
  });
}

}  // namespace
}  // namespace gui_objects
