/*
 * Turns an array of UTF-8 strings into one page of drawing operations in three steps: each string
 * is read into a box, the boxes are stacked into a block, and a single-use writer turns the
 * block's marks into operations. A Fault thrown in any step ends the call and becomes its return
 * value. The caller owns a finished page and gives it back to be deleted.
 */
#include "host/typeset/latex_parser.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/foundation/i18n.hpp"
#include "host/typeset/Box.hpp"
#include "host/typeset/Scanner.hpp"
#include "host/typeset/coordinates.hpp"
#include "host/typeset/latex_markup.hpp"

namespace zqlatex {
namespace {

using namespace host::typeset;

constexpr Length kBaselineDistance = 12 * kPoint;
constexpr Length kMinLineGap = kPoint;

// Slack is the widest line's width less this line's, so never negative: with widths 100 and 60,
// the shorter line moves 20 when centred and 40 when set right.
Length indentOf(Length slack, HAlign alignment) {
  if (alignment == HAlign::Center) return slack / 2;
  return alignment == HAlign::Right ? slack : 0;
}

/// The lines one below the other, on the baseline of the first.
Box stack(const std::vector<Box>& lines, HAlign alignment) {
  Length width = 0;
  for (const Box& line : lines) width = std::max(width, line.width);

  Box block;
  Length drop = 0;
  const Box* above = nullptr;
  for (const Box& line : lines) {
    // Baselines stand 12 points apart unless that leaves less than 1 point between the lines:
    // depth 5 over height 10 gives 16.
    if (above) drop += std::max(kBaselineDistance, above->depth + kMinLineGap + line.height);
    block.place(line, indentOf(width - line.width, alignment), -drop);
    above = &line;
  }
  return block;
}

std::int32_t narrow(Length length) { return toCoordinate(static_cast<double>(length)); }

class PageWriter {
 public:
  DVI write(const Box& block) && {
    // Extents count from the first baseline, but marks count down from the block's top: with
    // height 7, a mark on the first baseline gets v = 7.
    page_.extents = {narrow(-block.height), 0, narrow(block.depth), narrow(block.width)};
    page_.operations.reserve(block.marks.size());
    block.marks.forEach([this, &block](const Mark& mark) { writeMark(mark, block.height); });
    return std::move(page_);
  }

 private:
  using FaceAndSize = std::pair<Face, Length>;

  /// `top` is the height of the block above its first baseline.
  void writeMark(const Mark& mark, Length top) {
    const std::int32_t h = narrow(mark.x);
    const std::int32_t v = narrow(top - mark.rise);
    if (const auto* const character = std::get_if<SizedGlyph>(&mark.shape)) {
      selectFont({character->glyph.face, character->size});
      page_.operations.emplace_back(DVI::Character{h, v, character->glyph.code});
    } else if (const auto* const rule = std::get_if<Rule>(&mark.shape)) {
      page_.operations.emplace_back(DVI::Rule{h, v, narrow(rule->height), narrow(rule->width)});
    } else {
      page_.operations.emplace_back(DVI::Special{special(std::get<ColorChange>(mark.shape))});
    }
  }

  void selectFont(const FaceAndSize& font) {
    // Stores the new font even as it compares the old one, which is empty before the first
    // character.
    if (std::exchange(current_, font) == font) return;
    // Fonts are numbered from 0 in order of first use. For fonts A, B, A the page gets define 0,
    // set 0, define 1, set 1, set 0.
    const auto [entry, isNew] = numbers_.try_emplace(font, static_cast<std::int32_t>(numbers_.size()));
    if (isNew) {
      const char* const name = fontOf(font.first, font.second).metrics->name;
      page_.operations.emplace_back(DVI::DefineFont{name, entry->second, narrow(font.second)});
    }
    page_.operations.emplace_back(DVI::SetFont{entry->second});
  }

  /// As the drivers of LaTeX's colour package write it.
  static std::string special(const ColorChange& change) {
    if (!change.rgb) return "color pop";
    std::string text = "color push rgb";
    for (const double component : *change.rgb) {
      char digits[32];
      text += ' ';
      // to_chars writes no terminating null, so its end pointer bounds the append. Red 1, green
      // 0.5, blue 0 gives "color push rgb 1 0.5 0".
      text.append(digits, std::to_chars(std::begin(digits), std::end(digits), component).ptr);
    }
    return text;
  }

  DVI page_;
  std::map<FaceAndSize, std::int32_t> numbers_;
  std::optional<FaceAndSize> current_;
};

}  // namespace

int LaTeXParser::parse(const unsigned char** strings, int count, DVI** page, HAlign alignment) const {
  try {
    std::vector<Box> lines;
    // A negative count would turn into a huge size here; clamped, it yields a page without lines,
    // as zero does.
    lines.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
      lines.push_back(readLatexMarkup(fl::i18n::to_ustring(reinterpret_cast<const char*>(strings[i]))));
    }
    *page = new DVI(PageWriter().write(stack(lines, alignment)));
    // Reached only once `*page` is set; exceptions other than Fault pass through to the caller.
    return 0;
  } catch (const Fault fault) {
    return static_cast<int>(fault);
  }
}

void LaTeXParser::destroyDVI(DVI* page) const noexcept { delete page; }

}  // namespace zqlatex
