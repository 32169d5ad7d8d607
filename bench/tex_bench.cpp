#include <cstddef>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "gui/text/NullFont.hpp"

namespace gui_objects::font {
namespace {

void measureScriptedTerms(benchmark::State& state, std::size_t termCount) {
  std::u16string line;
  for (std::size_t i = 0; i < termCount; ++i) line += u"\\alpha_{ij}^{n^2} + ";
  const std::vector<UTF16String> lines{UTF16String(line)};
  const test::NullFont font;
  for (auto _ : state) {
    const auto handler = font.createTextHandler(Interpreter::TeX, {}, ImageType::Rgba, false, 1, {}, lines, nullptr);
    benchmark::DoNotOptimize(handler->getLogicalBounds());
  }
}

const bench::Growth kTexGrowth("tex_growth", 6, 2'000, measureScriptedTerms);

}  // namespace
}  // namespace gui_objects::font
