#include "gui/text/font_metrics.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/text/afm_tables.hpp"
#include "gui/text/ascii_case.hpp"
#include "gui/text/vxFont.hpp"

namespace gui_objects::afm {
namespace {

constexpr double kUnitsPerEm = 1000;

// The metric indices of some regular faces, and what a style adds to them.
constexpr int kCourier = 2 * kStyleCount;
constexpr int kHelvetica = 3 * kStyleCount;
constexpr int kHelveticaNarrow = 4 * kStyleCount;
constexpr int kNewCenturySchoolbook = 5 * kStyleCount;
constexpr int kTimes = 8 * kStyleCount;
constexpr int kBold = 1;
constexpr int kSlanted = 2;

struct Alias {
  std::string_view name;
  int index;
};

/// What platforms call the same faces, without the blanks.
constexpr Alias afmFontAliasTable[] = {{"Arial", kHelvetica},
                                       {"CourierNew", kCourier},
                                       {"TimesNewRoman", kTimes},
                                       {"NewCenturySchoolbook", kNewCenturySchoolbook}};

/// What platforms call the narrow face, without the blank.
constexpr std::string_view kPlatformNarrowFace = "HelveticaNarrow";

/// Far longer than any name in the tables, so that what does not fit decides nothing.
using NameBuffer = std::array<char, 128>;

std::string_view withoutBlanks(const char* name, NameBuffer& buffer) noexcept {
  std::size_t length = 0;
  for (; *name != '\0' && length < buffer.size(); ++name) {
    if (*name != ' ') buffer[length++] = *name;
  }
  return {buffer.data(), length};
}

std::string_view regularName(int index) noexcept { return afmFontNameTable[index / kStyleCount][0]; }

bool beginsWith(std::string_view name, std::string_view beginning) noexcept {
  return equalIgnoringCase(name.substr(0, beginning.size()), beginning);
}

std::optional<int> findRegularFace(std::string_view name) noexcept {
  // Asked first, because both of its names also begin with that of the wide face.
  if (beginsWith(name, regularName(kHelveticaNarrow)) || beginsWith(name, kPlatformNarrowFace)) return kHelveticaNarrow;
  for (int index = 0; index < kIndexCount; index += kStyleCount) {
    if (beginsWith(name, regularName(index)) || beginsWith(regularName(index), name)) return index;
  }
  for (const Alias& alias : afmFontAliasTable) {
    if (equalIgnoringCase(name, alias.name)) return alias.index;
  }
  return std::nullopt;
}

int styleOf(const vxFont& font) noexcept {
  const bool bold = font.getWeight() == FontWeightType::Demi || font.getWeight() == FontWeightType::Bold;
  const bool slanted = font.getAngle() == FontAngleType::Italic || font.getAngle() == FontAngleType::Oblique;
  return (bold ? kBold : 0) + (slanted ? kSlanted : 0);
}

std::int64_t kernedWidth(const char* text, const WidthTable& widths, const KernTable& kerning) noexcept {
  std::int64_t total = 0;
  // The last code pairs with the closing NUL, which does not kern.
  for (; *text != '\0'; ++text) {
    const auto code = static_cast<unsigned char>(text[0]);
    total += std::int64_t{widths[code]} + kerning(code, static_cast<unsigned char>(text[1]));
  }
  return total;
}

}  // namespace
}  // namespace gui_objects::afm

using namespace gui_objects::afm;

int guiDetermineAFMindex(const vxFont* font, int* index) noexcept {
  NameBuffer buffer;
  const std::optional<int> regular = findRegularFace(withoutBlanks(font->getSystemName(), buffer));
  *index = regular.value_or(kCourier) + styleOf(*font);
  return regular ? 1 : 0;
}

int guiStringWidthDPI(const char* text, bool latin1, int index, double points, double pixelsPerInch) noexcept {
  if (index < 0 || index >= kIndexCount) return 0;
  const std::int64_t units = kernedWidth(text, *afmWidthTables[latin1 ? 1 : 0][index], *afmKernPairFunctions[index]);
  const double pixelsPerPoint = pixelsPerInch / gui_objects::kPointsPerInch;
  return gui_objects::saturatingCast<int>(static_cast<double>(units) * points * pixelsPerPoint / kUnitsPerEm);
}
