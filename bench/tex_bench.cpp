#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bench/harness.hpp"
#include "gui/text/NullFont.hpp"

namespace gui_objects::font {
namespace {

/// The terms between `ends`, which a LaTeX formula has and a TeX line does not.
std::u16string scriptedTerms(std::size_t termCount, std::u16string_view ends = {}) {
  std::u16string line(ends);
  for (std::size_t i = 0; i < termCount; ++i) line += u"\\alpha_{ij}^{n^2} + ";
  return line += ends;
}

void measure(benchmark::State& state, Interpreter interpreter, const std::u16string& line) {
  const std::vector<UTF16String> lines{UTF16String(line)};
  const test::NullFont font;
  const auto makeHandler = [&] {
    return font.createTextHandler(interpreter, {}, ImageType::Rgba, false, 1, {}, lines, nullptr);
  };
  if (makeHandler()->getLogicalBounds().getXMax() <= 0) state.SkipWithError("the line was not set");
  for (auto _ : state) benchmark::DoNotOptimize(makeHandler()->getLogicalBounds());
}

/// `depth` fences, each in the one before it, around display fractions that make them tall enough to be built of
/// pieces, as a LaTeX formula.
std::u16string nestedFences(std::size_t depth) {
  constexpr int kFractions = 8;
  std::u16string line = u"$";
  for (std::size_t i = 0; i < depth; ++i) line += u"\\left(";
  for (int i = 0; i < kFractions; ++i) line += u"\\dfrac{";
  line += u"x";
  for (int i = 0; i < kFractions; ++i) line += u"}{y}";
  for (std::size_t i = 0; i < depth; ++i) line += u"\\right)";
  return line += u"$";
}

void measureTexTerms(benchmark::State& state, std::size_t termCount) {
  measure(state, Interpreter::TeX, scriptedTerms(termCount));
}

void measureLatexTerms(benchmark::State& state, std::size_t termCount) {
  measure(state, Interpreter::LaTeX, scriptedTerms(termCount, u"$"));
}

void measureNestedFences(benchmark::State& state, std::size_t depth) {
  measure(state, Interpreter::LaTeX, nestedFences(depth));
}

const bench::Growth kTexGrowth("tex_growth", 6, 2'000, measureTexTerms);

// A page is at most 16,384 points wide, and 560 of these terms take 15,677.
const bench::Growth kLatexGrowth("latex_growth", 6, 140, measureLatexTerms);

// Every fence is built of the same 28 pieces, so that four times the depth is four times the marks but for the 17 of
// the fractions. Markup nests at most 100 levels deep, which leaves room for 83 of these fences.
const bench::Growth kLatexNesting("latex_nesting", 6, 20, measureNestedFences);

}  // namespace
}  // namespace gui_objects::font
