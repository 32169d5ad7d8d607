/*
 * Hands copies of A and B to LAPACK's `dgelsy`, so the caller's arrays stay unchanged. `mldivide`
 * checks the arguments before it creates X, then fills X with NaN, leaves it as created because an
 * input is empty, or lets `solve` write it. The helpers rely on those checks: real doubles, two
 * dimensions, and counts that fit LAPACK's `int`.
 */
#include "host/runtime/mldivide.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "host/array/errors.hpp"

// LAPACK, by Fortran's convention: everything by reference.
extern "C" void dgelsy_(const int* rows, const int* columns, const int* rightHandSides, double* a, const int* strideA,
                        double* b, const int* strideB, int* pivots, const double* rankTolerance, int* rank,
                        double* work, const int* workSize, int* info);

namespace host::detail {
namespace {

bool isRealMatrix(const vxArray_tag* array) {
  // The null test comes first, since the later ones read the array. For a matrix that is not
  // empty, a count that fits `int` means that its rows and columns fit too, which the casts in
  // `solve` need.
  return array && vxGetClassID(array) == vxClassID::Double && !vxIsComplex(array) &&
         vxGetNumberOfDimensions(array) == 2 && std::in_range<int>(vxGetElementCount(array));
}

std::span<double> valuesOf(const vxArray_tag* array) {
  return {static_cast<double*>(vxGetData(array)), vxGetElementCount(array)};
}

bool isAllFinite(const vxArray_tag* array) {
  return std::ranges::all_of(valuesOf(array), [](double x) { return std::isfinite(x); });
}

/// Copies the leading rows that two matrices with `columns` columns both have.
void copyRows(std::span<const double> from, std::span<double> to, std::size_t columns) {
  // Columns lie one after another, so each starts at a multiple of its own side's row count.
  // `columns` must not be 0.
  const std::size_t fromRows = from.size() / columns;
  const std::size_t toRows = to.size() / columns;
  for (std::size_t column = 0; column < columns; ++column) {
    std::copy_n(&from[column * fromRows], std::min(fromRows, toRows), &to[column * toRows]);
  }
}

/// None of the three is empty.
void solve(const vxArray_tag* a, const vxArray_tag* b, std::span<double> x) {
  const auto rows = static_cast<int>(vxGetM(a));
  const auto columns = static_cast<int>(vxGetN(a));
  const auto sides = static_cast<int>(vxGetN(b));
  const int longer = std::max(rows, columns);
  const double rankTolerance = longer * std::numeric_limits<double>::epsilon();

  // LAPACK overwrites A with its factors, and B with X.
  std::vector<double> factors(valuesOf(a).begin(), valuesOf(a).end());
  // Room for B going in and X coming out. With A 2 by 3, B has 2 rows and X has 3, so each column
  // gets 3; with A 3 by 2, only the first 2 of 3 are copied back.
  std::vector<double> solution(static_cast<std::size_t>(longer) * sides);
  copyRows(valuesOf(b), solution, sides);
  // Zeros leave `dgelsy` free to move any column when it pivots.
  std::vector<int> pivots(columns);
  const auto run = [&](double* work, int workSize) {
    int rank = 0;
    int info = 0;
    dgelsy_(&rows, &columns, &sides, factors.data(), &rows, solution.data(), &longer, pivots.data(), &rankTolerance,
            &rank, work, &workSize, &info);
  };

  constexpr int kAskForWorkSize = -1;
  double workSize = 0;
  // This call only stores the best size in `workSize`; both matrices are still intact for the next
  // one.
  run(&workSize, kAskForWorkSize);
  std::vector<double> work(static_cast<std::size_t>(workSize));
  run(work.data(), static_cast<int>(work.size()));
  copyRows(solution, x, sides);
}

}  // namespace

void mldivide(Outputs outputs, Inputs inputs) {
  if (inputs.size() != 2 || !std::ranges::all_of(inputs, isRealMatrix) || vxGetM(inputs[0]) != vxGetM(inputs[1])) {
    throw Error(Error::kBadArguments, "mldivide takes two real double matrices with the same number of rows.");
  }
  const vxArray_tag* const a = inputs[0];
  const vxArray_tag* const b = inputs[1];
  OwnedArray x(vxCreateDoubleMatrix(vxGetN(a), vxGetN(b), vxComplexity::Real));
  // LAPACK can end the process over a NaN.
  if (!isAllFinite(a) || !isAllFinite(b)) {
    std::ranges::fill(valuesOf(x.get()), std::numeric_limits<double>::quiet_NaN());
  } else if (!vxIsEmpty(a) && !vxIsEmpty(b)) {
    solve(a, b, valuesOf(x.get()));
  }
  if (!outputs.empty()) outputs[0] = std::move(x);
}

}  // namespace host::detail
