#pragma once

#include <vector>

#include "gui/export.hpp"
#include "gui/text/TextHandler.hpp"

namespace gui_objects::font {

/// Strings without markup, which the back end measures and draws whole. They are measured once, when first needed; a
/// measurement that throws is made again by the next call.
class GUI_API PlainTextHandler : public TextHandler {
 public:
  PlainTextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing, float pixelsPerPoint,
                   const Color4b& color, const std::vector<UTF16String>& strings)
      : TextHandler(font, props, type, smoothing, pixelsPerPoint, color, strings) {}

  Rectangle2d getLogicalBounds() override;
  Rectangle2i getPixelBounds() override;
  void drawStrings(float x, float y) override;
  void drawStringsIntoImage(ImageProxy& image) override;

 private:
  void validateLogicalBounds();
  void validatePixelBounds();

  /// The move that takes the aligned point of `bounds` to the anchor.
  Point2f getAlignmentOffset(const Rectangle2d& bounds) const;

  std::vector<Point2f> origins_;
  Rectangle2d logicalBounds_;
  bool logicalValid_ = false;
  Rectangle2i pixelBounds_;
  bool pixelValid_ = false;
};

}  // namespace gui_objects::font
