#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/base/UTF16String.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"
#include "gui/text/ImageProxy.hpp"
#include "gui/text/StringProps.hpp"
#include "gui/text/TextHandlerBackEnd.hpp"

namespace gui_objects::font {

class Font;

/// Lays out one set of strings, a line each, and has its back end measure and draw them. A string ends at its first
/// NUL. Bounds are in pixels from the anchor, with y growing downward.
///
/// The font must outlive the handler, and the back end must be set before anything is measured or drawn. What the
/// back end throws passes to the caller, after any saved transform is restored and any image torn down.
class GUI_API TextHandler {
 public:
  TextHandler(const TextHandler&) = delete;
  TextHandler& operator=(const TextHandler&) = delete;
  virtual ~TextHandler();

  /// The box of the lines before rotation.
  virtual Rectangle2d getLogicalBounds() = 0;
  /// The pixels that the rotated lines cover.
  virtual Rectangle2i getPixelBounds() = 0;

  /// Draws with the anchor at (x, y).
  virtual void drawStrings(float x, float y) = 0;
  /// Draws into an image one pixel larger than the pixel bounds each way. Does nothing when they have no area.
  virtual void drawStringsIntoImage(ImageProxy& image) = 0;

  const Font* getFont() const noexcept { return font_; }
  const StringProps& getStringProps() const noexcept { return props_; }
  const ImageType& getImageType() const noexcept { return imageType_; }
  bool getSmoothing() const noexcept { return smoothing_; }
  float getPixelsPerPoint() const noexcept { return pixelsPerPoint_; }
  const Color4b& getColor() const noexcept { return color_; }

  /// Null until it is set.
  TextHandlerBackEnd* getBackEnd() const noexcept { return backEnd_.get(); }
  void setBackEnd(std::unique_ptr<TextHandlerBackEnd> backEnd) noexcept { backEnd_ = std::move(backEnd); }

 protected:
  TextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing, float pixelsPerPoint,
              const Color4b& color, const std::vector<UTF16String>& strings);

  const std::vector<UTF16String>& getStrings() const noexcept { return strings_; }

  /// The work of `drawStringsIntoImage`, once the pixel bounds are known.
  void drawIntoImage(ImageProxy& image, const Rectangle2i& pixelBounds);

 private:
  std::vector<UTF16String> strings_;
  const Font* font_;
  StringProps props_;
  ImageType imageType_;
  bool smoothing_;
  float pixelsPerPoint_;
  Color4b color_;
  std::unique_ptr<TextHandlerBackEnd> backEnd_;
};

}  // namespace gui_objects::font
