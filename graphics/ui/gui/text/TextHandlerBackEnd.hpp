#pragma once

#include <string>

#include "gui/export.hpp"
#include "gui/geometry/drawing/Color.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"
#include "gui/text/font_style.hpp"

namespace gui_objects::font {

class ImageProxy;
class TextHandler;

/// Measures and paints one string at a time for a handler, which does the layout. A renderer implements it.
///
/// It keeps a stack of transforms, a colour and a font; the last two start as the handler's. Lengths are in pixels,
/// y grows downward, and a string's origin is the left end of its baseline. No string that it is given holds a NUL.
class GUI_API TextHandlerBackEnd {
 public:
  virtual ~TextHandlerBackEnd() = default;

  virtual void doSaveTransform() = 0;
  virtual void doRestoreTransform() = 0;
  /// Moves the origin to (x, y) and turns the axes about it, counterclockwise by `rotation` radians.
  virtual void doApplyTransform(float rotation, float x, float y) = 0;

  virtual void doDrawString(const std::u16string& text, float x, float y) = 0;
  /// (x, y) is the top left corner.
  virtual void doDrawFilledRectangle(float x, float y, float width, float height) = 0;

  /// What is drawn between these two goes into an image, which `doGetImage` hands over.
  virtual void doSetupToDrawIntoImage(int width, int height) = 0;
  virtual void doTearDownDrawIntoImage() = 0;

  /// The plain handler calls these before it asks for the bounds of its lines.
  virtual void doSetupForLogicalBounds() = 0;
  virtual void doSetupForPixelBounds() = 0;

  /// Unrotated. Only the width is used, as the distance to the origin of what follows.
  virtual Rectangle2d doGetStringLogicalBounds(const std::u16string& text) = 0;
  /// The final logical bounds of a block: `bounds` moved by `offset`, with whatever else the device needs.
  virtual Rectangle2d doAdjustLogicalBounds(const Rectangle2d& bounds, const Point2f& offset) = 0;
  /// The pixels that `text` covers with its origin at (x, y), under the handler's rotation.
  virtual Rectangle2i doGetStringPixelBounds(const std::u16string& text, float x, float y) = 0;

  virtual void doGetImage(ImageProxy& image, const Rectangle2i& bounds) = 0;

  /// The metrics of the current font, none of them negative.
  virtual double doGetCapHeight() = 0;
  virtual int doGetHeight() = 0;
  virtual int doGetAscent() = 0;
  virtual int doGetDescent() = 0;
  virtual int doGetLineSpacing() = 0;

  virtual void doSetColor(const Color4b& color) = 0;
  /// Makes this the current font. `size` is in points.
  virtual void doCreateFont(const std::u16string& name, FontWeightType weight, FontAngleType angle, float size) = 0;

 protected:
  explicit TextHandlerBackEnd(TextHandler* handler) noexcept : handler_(handler) {}

  /// The handler that owns this back end.
  TextHandler* getHandler() const noexcept { return handler_; }

 private:
  TextHandler* handler_;
};

}  // namespace gui_objects::font
