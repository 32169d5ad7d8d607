/*
 * Stacks lines of plain text into one block, aligns the block to the anchor, and measures and
 * draws each line through the back end. The logical pass comes first: it measures the lines and
 * stores the bounds together with an origin for every baseline. The pixel pass and drawing read
 * those origins, so both paths run the logical pass before anything else. Two flags keep each pass
 * from being repeated once it has succeeded.
 */
#include "gui/text/PlainTextHandler.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "gui/text/with_transform.hpp"

namespace gui_objects::font {
namespace {

/// An empty line takes the room of a space.
std::u16string measuredText(const UTF16String& line) { return line.empty() ? u" " : line.c_str(); }

/// In whole pixels, or 0 for a line that is too long to count in them.
float widthOf(const UTF16String& line, TextHandlerBackEnd& backEnd) {
  const Rectangle2d bounds = backEnd.doGetStringLogicalBounds(measuredText(line));
  try {
    return static_cast<float>(bounds.asRectangle2i().getWidth());
  } catch (const RectangleOutOfRangeException&) {
    return 0;
  }
}

// The vertical metrics of one layout, read from the back end together when this is constructed.
struct LineMetrics {
  explicit LineMetrics(TextHandlerBackEnd& backEnd)
      : spacing(static_cast<float>(backEnd.doGetLineSpacing())),
        ascent(static_cast<float>(backEnd.doGetAscent())),
        descent(static_cast<float>(backEnd.doGetDescent())) {}

  /// How far a block of that many lines reaches below its first baseline.
  float depthOf(std::size_t lineCount) const noexcept {
    // The gap is negative when the spacing is less than ascent plus descent, and the lines then
    // overlap. With spacing 20, ascent 12 and descent 5 it is 3, and two lines reach 10 + 12 + 3 =
    // 25 below the first baseline.
    const float gap = spacing - ascent - descent;
    // `lineCount` must be at least 1, because subtracting from an unsigned 0 would wrap to a huge
    // number.
    const auto furtherLines = static_cast<float>(lineCount - 1);
    return static_cast<float>(lineCount) * descent + furtherLines * ascent + furtherLines * gap;
  }

  float spacing;
  float ascent;
  float descent;
};

/// Where a line starts that is `slack` narrower than a block which starts at `blockStart`.
float lineStart(double slack, float blockStart, TextHorzAlign alignment) noexcept {
  // For a slack of 10 and a block that starts at -20, a left line starts at -20, a centered one at
  // -15 and a right one at -10.
  switch (alignment) {
    case TextHorzAlign::Center:
      return static_cast<float>(slack) * 0.5F + blockStart;
    case TextHorzAlign::Right:
      return static_cast<float>(slack) + blockStart;
    default:
      return blockStart;
  }
}

}  // namespace

Rectangle2d PlainTextHandler::getLogicalBounds() {
  validateLogicalBounds();
  return logicalBounds_;
}

Rectangle2i PlainTextHandler::getPixelBounds() {
  validatePixelBounds();
  return pixelBounds_;
}

void PlainTextHandler::drawStrings(float x, float y) {
  validateLogicalBounds();
  TextHandlerBackEnd& backEnd = *getBackEnd();
  withTransform(backEnd, getStringProps().rotation, x, y, [&] {
    // Origins are relative to the anchor, which the transform places at `x`, `y`. Without strings
    // there are no origins, and nothing is drawn.
    for (std::size_t i = 0; i < origins_.size(); ++i) {
      backEnd.doDrawString(getStrings()[i].c_str(), origins_[i].getX(), origins_[i].getY());
    }
  });
}

void PlainTextHandler::drawStringsIntoImage(ImageProxy& image) {
  validatePixelBounds();
  drawIntoImage(image, pixelBounds_);
}

void PlainTextHandler::validateLogicalBounds() {
  const std::vector<UTF16String>& lines = getStrings();
  // The early return for no lines also protects the maximum below, which needs at least one width.
  // The bounds then stay zero.
  if (logicalValid_ || lines.empty()) return;

  TextHandlerBackEnd& backEnd = *getBackEnd();
  // The setup call comes before any metric or width is read from the back end.
  backEnd.doSetupForLogicalBounds();
  const LineMetrics metrics(backEnd);
  std::vector<float> widths;
  widths.reserve(lines.size());
  for (const UTF16String& line : lines) widths.push_back(widthOf(line, backEnd));

  // The first baseline is at 0 and y grows downward, so the top is at minus the ascent.
  const Rectangle2d block(0, -metrics.ascent, std::max(0.0F, std::ranges::max(widths)), metrics.depthOf(lines.size()));
  const Point2f offset = getAlignmentOffset(block);

  std::vector<Point2f> origins;
  origins.reserve(lines.size());
  float baseline = 0;
  for (const float width : widths) {
    origins.emplace_back(lineStart(block.getWidth() - width, offset.getX(), getStringProps().horizontal),
                         baseline + offset.getY());
    baseline += metrics.spacing;
  }

  // Members change only after the measuring calls have returned, and the flag goes last, so a
  // throw cannot mark a half-finished layout as valid.
  logicalBounds_ = backEnd.doAdjustLogicalBounds(block, offset);
  origins_ = std::move(origins);
  logicalValid_ = true;
}

void PlainTextHandler::validatePixelBounds() {
  if (pixelValid_) return;
  validateLogicalBounds();

  TextHandlerBackEnd& backEnd = *getBackEnd();
  backEnd.doSetupForPixelBounds();
  Rectangle2i total;
  for (std::size_t i = 0; i < origins_.size(); ++i) {
    const Rectangle2i line =
        backEnd.doGetStringPixelBounds(measuredText(getStrings()[i]), origins_[i].getX(), origins_[i].getY());
    // The first line replaces the empty rectangle instead of joining it, since a union with it
    // could stretch the bounds to the anchor.
    total = i == 0 ? line : unionRect(total, line);
  }
  pixelBounds_ = total;
  pixelValid_ = true;
}

// Left and baseline need no move. For a block 40 wide that runs from -12 to 5, center gives dx =
// -20 and right gives -40; top gives dy = 12, middle 3.5 and bottom -5. Cap moves the first
// baseline down by the cap height.
Point2f PlainTextHandler::getAlignmentOffset(const Rectangle2d& bounds) const {
  const StringProps& props = getStringProps();
  double dx = 0;
  if (props.horizontal == TextHorzAlign::Center) dx = -bounds.getCenter().getX();
  if (props.horizontal == TextHorzAlign::Right) dx = -bounds.getWidth();

  double dy = 0;
  if (props.vertical == TextVertAlign::Top) dy = -bounds.getYMin();
  if (props.vertical == TextVertAlign::Cap) dy = getBackEnd()->doGetCapHeight();
  if (props.vertical == TextVertAlign::Middle) dy = -bounds.getCenter().getY();
  if (props.vertical == TextVertAlign::Bottom) dy = -bounds.getYMax();
  return Point2d(dx, dy).asPoint2f();
}

}  // namespace gui_objects::font
