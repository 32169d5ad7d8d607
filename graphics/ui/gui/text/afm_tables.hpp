#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

/// The metrics of the standard PostScript fonts, in thousandths of an em. A metric index is family * 4 + style.
namespace gui_objects::afm {

inline constexpr int kFamilyCount = 11;
inline constexpr int kStyleCount = 4;
inline constexpr int kIndexCount = kFamilyCount * kStyleCount;
inline constexpr int kEncodingCount = 2;
inline constexpr std::size_t kCodeCount = 256;

using WidthTable = std::array<std::uint32_t, kCodeCount>;

struct KernPair {
  unsigned char first;
  unsigned char second;
  std::int16_t adjustment;
};

/// The kerning of any two Latin-1 codes, without a search or a branch. Few codes kern at all, so the compiler gives
/// each of those a row or a column of a small matrix, and all others share row and column 0, which hold zeros.
class KernTable {
 public:
  consteval KernTable(std::initializer_list<KernPair> pairs) {
    std::uint8_t rows = 0;
    std::uint8_t columns = 0;
    for (const auto [first, second, adjustment] : pairs) {
      if (rowOf_[first] == 0) rowOf_[first] = ++rows;
      if (columnOf_[second] == 0) columnOf_[second] = ++columns;
      adjustments_[rowOf_[first]][columnOf_[second]] = adjustment;
    }
  }

  int operator()(unsigned char first, unsigned char second) const noexcept {
    return adjustments_[rowOf_[first]][columnOf_[second]];
  }

 private:
  /// Enough for every font. One that needed more would not compile.
  static constexpr std::size_t kSide = 64;

  std::uint8_t rowOf_[kCodeCount]{};
  std::uint8_t columnOf_[kCodeCount]{};
  std::int16_t adjustments_[kSide][kSide]{};
};

extern const std::string_view afmFontNameTable[kFamilyCount][kStyleCount];

/// Adobe's standard encoding, then Latin-1. A code without a glyph is one em wide.
extern const WidthTable* const afmWidthTables[kEncodingCount][kIndexCount];

extern const KernTable* const afmKernPairFunctions[kIndexCount];

}  // namespace gui_objects::afm
