#include "host/typeset/tex_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/typeset/Scanner.hpp"

namespace host::typeset {
namespace {

/// The metrics do not tell the height of capitals. In common fonts it is close to this share of the size.
constexpr double kCapHeightShare = 0.72;

struct LineBox {
  double start = 0;  ///< Where its leftmost run or space begins: 0, or left of it after a negative kern.
  double width = 0;
  double ascent = 0;
  double descent = 0;
  double capHeight = 0;
  double baseline = 0;  ///< Below that of the first line.
};

/// A line without text in `font`, which becomes the current one.
LineBox selectFont(const RunFont& font, const TexLayout& layout) {
  zqtex::AbstractFontMetricsTemplate& metrics = layout.metrics;
  const zqtex::FontInfoTemplate info = font.info();
  metrics.setFontInfo(&info);
  const double capHeight = std::round(kCapHeightShare * font.size * metrics.pixelsPerPoint());
  return {.ascent = static_cast<double>(metrics.ascent()),
          .descent = static_cast<double>(metrics.descent()),
          .capHeight = std::min<double>(metrics.height(), capHeight)};
}

double widthOf(const std::u16string& text, const TexLayout& layout) {
  if (layout.wholeWords) return layout.metrics.stringWidth(text);
  double width = 0;
  for (Scanner in(text); !in.atEnd();) width += layout.metrics.stringWidth(std::u16string(in.takeCharacter()));
  return width;
}

/// Goes font by font, because making a font is what costs a renderer most.
void measureRuns(std::span<RunList> lines, const TexLayout& layout) {
  std::map<RunFont, std::vector<Run*>> runsByFont;
  for (RunList& line : lines) forEachRun(line, [&](Run& run) { runsByFont[run.style.font].push_back(&run); });

  for (const auto& [font, runs] : runsByFont) {
    const LineBox blank = selectFont(font, layout);
    for (Run* const run : runs) {
      run->width = widthOf(run->text, layout);
      run->ascent = blank.ascent;
      run->descent = blank.descent;
      run->capHeight = blank.capHeight;
    }
  }
}

/// Where the next run of a line starts, and how far left and right of its start the line has gone.
class Pen {
 public:
  double x() const noexcept { return x_; }
  double leftmost() const noexcept { return leftmost_; }
  double rightmost() const noexcept { return rightmost_; }

  void advance(double width) noexcept {
    x_ += width;
    leftmost_ = std::min(leftmost_, x_);
    rightmost_ = std::max(rightmost_, x_);
  }

  void follow(ScriptMark mark) {
    switch (mark) {
      case ScriptMark::Begin:
        open_.push_back({x_, x_});
        break;
      case ScriptMark::Second:
        open_.back().firstEnd = std::exchange(x_, open_.back().start);
        break;
      case ScriptMark::End:
        x_ = std::max(x_, open_.back().firstEnd);
        open_.pop_back();
        break;
    }
  }

 private:
  struct Scripts {
    double start;
    double firstEnd;
  };

  double x_ = 0;
  double leftmost_ = 0;
  double rightmost_ = 0;
  std::vector<Scripts> open_;
};

/// Places the runs relative to the left end of the line's baseline.
LineBox setLine(RunList& line, double pixelsPerPoint) {
  LineBox box;
  Pen pen;
  for (auto& item : line) {
    if (Run* const run = std::get_if<Run>(&item)) {
      run->x = pen.x();
      run->y = -std::round(run->style.rise * pixelsPerPoint);
      pen.advance(run->width);
      box.ascent = std::max(box.ascent, run->ascent - run->y);
      box.descent = std::max(box.descent, run->descent + run->y);
      box.capHeight = std::max(box.capHeight, run->capHeight);
    } else if (const Kern* const kern = std::get_if<Kern>(&item)) {
      pen.advance(std::round(kern->width * pixelsPerPoint));
    } else {
      pen.follow(std::get<ScriptMark>(item));
    }
  }
  box.start = pen.leftmost();
  box.width = pen.rightmost() - pen.leftmost();
  return box;
}

/// Stacks the lines, with the gap that the base font leaves between two of its own.
std::vector<LineBox> setLines(std::span<RunList> lines, const TexLayout& layout) {
  zqtex::AbstractFontMetricsTemplate& metrics = layout.metrics;
  const LineBox blank = selectFont(RunFont::of(layout.font), layout);
  const double gap = metrics.useTightLineSpacing() ? 0 : metrics.lineSpacing() - blank.ascent - blank.descent;

  std::vector<LineBox> boxes;
  for (RunList& line : lines) {
    const bool hasText = std::ranges::any_of(line, [](const auto& item) { return std::holds_alternative<Run>(item); });
    LineBox box = setLine(line, metrics.pixelsPerPoint());
    if (!hasText) {
      // Spaces alone are as tall as the font.
      box.ascent = blank.ascent;
      box.descent = blank.descent;
      box.capHeight = blank.capHeight;
    }
    if (!boxes.empty()) box.baseline = boxes.back().baseline + boxes.back().descent + gap + box.ascent;
    boxes.push_back(box);
  }
  return boxes;
}

double leftEdge(double width, zqtex::TexTextHorzAlign alignment) {
  using enum zqtex::TexTextHorzAlign;
  if (alignment == Center) return -std::floor(width / 2);
  return alignment == Right ? -width : 0;
}

/// How far below the anchor the first baseline lies.
double firstBaseline(const LineBox& first, const LineBox& last, zqtex::TexTextVertAlign alignment) {
  using enum zqtex::TexTextVertAlign;
  const double below = last.baseline + last.descent;
  switch (alignment) {
    case Top:
      return first.ascent;
    case Cap:
      return first.capHeight;
    case Middle:
      return first.ascent - std::floor((first.ascent + below) / 2);
    case Bottom:
      return -below;
    default:
      return 0;
  }
}

}  // namespace

BlockBounds layOut(std::span<RunList> lines, const TexLayout& layout) {
  if (lines.empty()) return {};
  measureRuns(lines, layout);
  const std::vector<LineBox> boxes = setLines(lines, layout);
  const double baseline = firstBaseline(boxes.front(), boxes.back(), layout.vertical);

  BlockBounds bounds{.top = baseline - boxes.front().ascent,
                     .bottom = baseline + boxes.back().baseline + boxes.back().descent};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double left = leftEdge(boxes[i].width, layout.horizontal);
    bounds.left = std::min(bounds.left, left);
    bounds.right = std::max(bounds.right, left + boxes[i].width);
    forEachRun(lines[i], [&](Run& run) {
      run.x += left - boxes[i].start;
      run.y += baseline + boxes[i].baseline;
    });
  }
  return bounds;
}

}  // namespace host::typeset
