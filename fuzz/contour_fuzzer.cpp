// Traces a grid made from the input, one byte for each number, and compares the result with the plain tracer's.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/require.hpp"
#include "tests/support/contours.hpp"

namespace {

/// Quarters, which make plateaus and levels through grid points likely, and the values at which arithmetic breaks.
double numberFor(std::uint8_t byte) {
  constexpr double kExtremes[] = {NAN, INFINITY, -INFINITY, DBL_MAX, -DBL_MAX, 1e308, -1e308, 5e-324, 1e-300, -0.0};
  return byte < std::size(kExtremes) ? kExtremes[byte] : (byte - 'a') / 4.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t rows = data[0] % 80;
  const std::size_t columns = data[1] % 16;
  std::size_t position = 2;
  const auto take = [&](std::size_t count) {
    std::vector<double> numbers(count);
    std::ranges::generate(numbers, [&] { return numberFor(data[position++ % size]); });
    return numbers;
  };

  test_support::ContourInput in;
  in.zMin = take(1)[0];
  in.zMax = take(1)[0];
  in.levels = take(4);
  in.x = take(columns);
  in.y = take(rows);
  in.z = take(rows * columns);

  const std::vector<double> matrix = test_support::traceWithEngine(in);
  fuzz::require(std::ranges::all_of(matrix, [](double value) { return std::isfinite(value); }));
  fuzz::require(test_support::haveSameBits(matrix, test_support::PlainTracer::trace(in)));
  return 0;
}
