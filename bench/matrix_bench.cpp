/*
 * Times 4 by 4 matrix products, inversion and point transformation against Eigen. One template
 * draws the inputs for both libraries from the same random sequence, and another runs the
 * operation over them into a separate output vector. The sides therefore differ in their types and
 * in the operation passed in.
 */
#include <random>
#include <vector>

#include <Eigen/Geometry>

#include "bench/harness.hpp"
#include "gui/geometry/shapes/Transformer.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kMatrixCount = 64;
constexpr std::size_t kPointCount = 10'000;

/// `count` values, each made from the next `Size` numbers of one fixed random sequence.
template <class Value, std::size_t Size>
std::vector<Value> randomValues(std::size_t count) {
  // The seed is fixed, so value number i is made from the same numbers whichever type is asked
  // for.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::vector<Value> values;
  while (values.size() < count) {
    double numbers[Size];
    for (double& number : numbers) number = uniform(random);
    if constexpr (Size == 3) {
      values.emplace_back(numbers[0], numbers[1], numbers[2]);
    } else {
      // Types other than three-component ones are built from a pointer to the whole array, so they
      // need a constructor that copies from it: the array is gone after this pass.
      values.emplace_back(numbers);
    }
  }
  return values;
}

/// Times `step(in, out)` over all the values.
template <class Value, class Step>
void forEach(benchmark::State& state, const std::vector<Value>& in, Step step) {
  std::vector<Value> out(in.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < in.size(); ++i) step(in[i], out[i]);
    // Together with the clobber below, this makes the compiler treat the results as read, so it
    // cannot drop the writes.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

template <class Matrix>
void multiply(benchmark::State& state) {
  const auto matrices = randomValues<Matrix, 16>(kMatrixCount);
  forEach(state, matrices, [&](const Matrix& m, Matrix& product) {
    if constexpr (std::is_same_v<Matrix, Matrix4x4d>) {
      product = m * matrices[0];
    } else {
      // Without `noalias` Eigen would compute the product into a temporary and copy it. It is
      // allowed here because the output shares no memory with either factor.
      product.noalias() = m * matrices[0];
    }
  });
}

void invert(benchmark::State& state) {
  forEach(state, randomValues<Matrix4x4d, 16>(kMatrixCount), [](const Matrix4x4d& m, Matrix4x4d& inverse) {
    // Inversion works in place, so the input is copied first to leave it intact for later
    // iterations. The copy is part of the time.
    inverse = m;
    inverse.invert();
  });
}

void invertWithEigen(benchmark::State& state) {
  forEach(state, randomValues<Eigen::Matrix4d, 16>(kMatrixCount),
          [](const Eigen::Matrix4d& m, Eigen::Matrix4d& inverse) { inverse = m.inverse(); });
}

Matrix4x4d affineMatrix() {
  return Matrix4x4d::createTranslation({1, 2, 3}) * Matrix4x4d::createRotation({1, 2, 3}, 1);
}

void transformPoints(benchmark::State& state) {
  const Transformer affine(affineMatrix());
  forEach(state, randomValues<Point3d, 3>(kPointCount),
          [affine](const Point3d& p, Point3d& moved) { moved = affine.transform(p); });
}

void transformPointsWithEigen(benchmark::State& state) {
  // Eigen reads the 16 numbers column by column, so both sides apply the same map only if the
  // pointer gives them in that order.
  const Eigen::Affine3d affine{Eigen::Matrix4d(affineMatrix().getPointer())};
  forEach(state, randomValues<Eigen::Vector3d, 3>(kPointCount),
          [affine](const Eigen::Vector3d& p, Eigen::Vector3d& moved) { moved = affine * p; });
}

// A bound above 1 lets our side be slower than Eigen: here by half, below by a factor of 2 and by
// a fifth.
const bench::Comparison kProduct("matrix_product", 1.5, multiply<Matrix4x4d>, multiply<Eigen::Matrix4d>);
const bench::Comparison kInvert("matrix_invert", 2, invert, invertWithEigen);
const bench::Comparison kTransform("transform_points", 1.2, transformPoints, transformPointsWithEigen);

}  // namespace
}  // namespace gui_objects
