/*
 * Solves small systems through the runtime's call interface and compares the solutions, read
 * column by column, with values worked out by hand. Where many solutions fit equally well, the one
 * of least norm is expected.
 */
#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/runtime/functions.hpp"
#include "tests/support/arrays.hpp"

namespace {

using test_support::makeArray;

std::vector<double> solve(const host::OwnedArray& a, const host::OwnedArray& b) {
  const vxArray_tag* const inputs[] = {a.get(), b.get()};
  vxArray_tag* output = nullptr;
  inCallFcn(1, &output, 2, inputs, "mldivide");
  // Takes ownership at once; the values are copied into the returned vector before the array is
  // freed.
  const host::OwnedArray x(output);
  EXPECT_EQ(vxGetM(output), vxGetN(a.get()));
  const auto* const values = static_cast<const double*>(vxGetData(output));
  return {values, values + vxGetElementCount(output)};
}

auto isNear(const std::vector<double>& expected) { return testing::Pointwise(testing::DoubleNear(1e-14), expected); }

TEST(Mldivide, GivesTheShortestBestFitForEveryShapeAndRank) {
  // Fits a line at 0, 1 and 2: 1, 3, 5 gives 1 + 2t, and 0, 3, 0 gives its mean 1 with slope 0.
  EXPECT_THAT(solve(makeArray({3, 2}, {1., 1., 1., 0., 1., 2.}), makeArray({3, 2}, {1., 3., 5., 0., 3., 0.})),
              isNear({1, 2, 1, 0}));
  EXPECT_THAT(solve(makeArray({1, 2}, {1., 1.}), makeArray({1, 2}, {2., 6.})), isNear({1, 1, 3, 3}));
  // The equal columns share the weight 2 as 1 and 1, and the zero column gets 0.
  EXPECT_THAT(solve(makeArray({3, 3}, {1., 2., 3., 1., 2., 3., 0., 0., 0.}), makeArray({3, 1}, {2., 4., 6.})),
              isNear({1, 1, 0}));
  EXPECT_THAT(solve(makeArray({0, 2}, {}), makeArray({0, 1}, {})), isNear({0, 0}));
}

TEST(Mldivide, AnswersNaNToInfinityAndRefusesOtherArrays) {
  const host::OwnedArray one = makeArray({1, 1}, {1.});
  EXPECT_THAT(solve(makeArray({1, 1}, {std::numeric_limits<double>::infinity()}), one),
              testing::ElementsAre(testing::IsNan()));
  EXPECT_THROW(solve(makeArray({2, 1}, {1., 2.}), one), host::Error);
  EXPECT_THROW(solve(makeArray<float>({1, 1}, {1}), one), host::Error);
}

}  // namespace
