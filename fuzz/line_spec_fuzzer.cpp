// The parts that are found must be codes, which read back as themselves, and letter case must not matter.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "fuzz/require.hpp"
#include "gui/hostarray/convert_from_string_utils.hpp"

namespace {

struct LineSpec {
  std::string color;
  std::string lineStyle;
  std::string marker;
  bool ok = false;

  bool operator==(const LineSpec&) const = default;
};

LineSpec split(const std::string& text) {
  using gui_objects::convert_from_string_utils::stringToColorMarkerLineStyle;
  LineSpec spec;
  spec.ok = stringToColorMarkerLineStyle(text.c_str(), spec.color, spec.lineStyle, spec.marker);
  return spec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(data, data + size);
  const LineSpec spec = split(text);
  // The limits hold for refused text too, since `ok` is not consulted here.
  fuzz::require(spec.color.size() <= 1 && spec.lineStyle.size() <= 2 && spec.marker.size() <= 1);
  // A part that was not found is empty and leaves only its separating space. Text without any code
  // thus becomes two spaces, which must still read with `ok` true.
  fuzz::require(split(spec.color + ' ' + spec.lineStyle + ' ' + spec.marker) ==
                LineSpec{spec.color, spec.lineStyle, spec.marker, true});

  // `spec` already holds the result for the original spelling, so `text` can be overwritten. The
  // parameter is unsigned because `toupper` is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  fuzz::require(split(text) == spec);
  return 0;
}
