/*
 * Times three array routines: finding the extents of a column against `std::minmax_element`,
 * parsing matrix text against a bare `strtod` loop, and splitting strings at a delimiter against
 * the same job at a quarter of the size. The first two take their numbers from one seeded normal
 * distribution, so both sides of a case read identical data.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "gui/hostarray/NStrings.hpp"
#include "gui/hostarray/array_access.hpp"
#include "gui/hostarray/array_limits.hpp"
#include "gui/hostarray/convert_from_string_utils.hpp"

namespace gui_objects {
namespace {

constexpr std::size_t kExtentsCount = 10'000'000;
constexpr std::size_t kRows = 1000;
constexpr std::size_t kColumns = 100;

ArrayPtr normalColumn(std::size_t count) {
  ArrayPtr array = createMatrix<double>(count, 1);
  std::mt19937_64 random(1);
  std::normal_distribution<double> normal;
  std::ranges::generate(dataOf<double>(array.get()), [&] { return normal(random); });
  return array;
}

const vxArray_tag* extentsData() {
  // Ten million doubles take 80 MB, so both sides share one column, made on first use. Callers
  // borrow the pointer and must not free it.
  static const ArrayPtr array = normalColumn(kExtentsCount);
  return array.get();
}

void extents(benchmark::State& state) {
  const vxArray_tag* const array = extentsData();
  for (auto _ : state) benchmark::DoNotOptimize(vq::Limits::computeExtents(array));
}

void minmaxElement(benchmark::State& state) {
  const std::span<const double> values = dataOf<double>(extentsData());
  for (auto _ : state) benchmark::DoNotOptimize(std::minmax_element(values.begin(), values.end()));
}

/// "[a b c;d e f]", with one character before each value.
std::string matrixText() {
  const ArrayPtr values = normalColumn(kRows * kColumns);
  std::string text;
  for (std::size_t i = 0; const double value : dataOf<double>(values.get())) {
    // The longest result, with sign, point, 17 digits and a three-digit exponent, is 24
    // characters, which fits with its terminator.
    char number[32];
    std::snprintf(number, sizeof number, "%#.17g", value);
    // Value 0 gets the bracket, values 100, 200 and so on start a new row, and the rest follow a
    // space.
    text.append(1, i == 0 ? '[' : i % kColumns == 0 ? ';' : ' ').append(number);
    ++i;
  }
  return text + ']';
}

void parseMatrix(benchmark::State& state) {
  const std::string text = matrixText();
  for (auto _ : state) {
    // The parser returns a new array, so allocating and freeing it is part of the time. The
    // `strtod` loop reuses its vector.
    const ArrayPtr array(convert_from_string_utils::parse_mxn_double(kRows, kColumns, text.c_str()));
    benchmark::DoNotOptimize(array.get());
  }
}

void strtodLoop(benchmark::State& state) {
  std::string text = matrixText();
  std::vector<double> values(kRows * kColumns);
  for (auto _ : state) {
    char* next = text.data();
    // `next` stands on the separator before a value, and `strtod` leaves it on the one after. In
    // "[1.5 2.5" it goes from 0 to 4, and the next number is read from 5. This needs exactly one
    // character between values.
    for (double& value : values) value = std::strtod(next + 1, &next);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
}

void applyDelimiter(benchmark::State& state, std::size_t count) {
  const std::vector<const char*> strings(count, "first|second|third");
  NStrings list;
  for (auto _ : state) {
    state.PauseTiming();
    // The call under test changes the list, so each iteration needs a fresh one, made while the
    // clock is stopped.
    list = NStrings(static_cast<unsigned int>(count), strings.data());
    state.ResumeTiming();
    list.applyDelimiter('|');
  }
}

const bench::Comparison kExtents("extents", 0.5, extents, minmaxElement);
const bench::Comparison kParseMatrix("parse_matrix", 0.5, parseMatrix, strtodLoop);
const bench::Growth kStringList("string_list_growth", 6, 25'000, applyDelimiter);

}  // namespace
}  // namespace gui_objects
