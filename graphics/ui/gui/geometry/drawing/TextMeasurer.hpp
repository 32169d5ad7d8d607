#pragma once

#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/base/UTF16String.hpp"
#include "gui/geometry/base/legacy_records.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

namespace font {
class Font;
class Interpreter;
}  // namespace font

namespace renderer {

/// Tells how much room a renderer's text takes, without drawing it. The settings are those of `Draw2D::drawStrings`.
class GUI_API TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  /// The font is not owned.
  virtual void setFont(const font::Font* font) = 0;
  virtual void setInterpreter(const font::Interpreter& interpreter) = 0;
  virtual void setRotation(double rotation) = 0;
  virtual void setAlignment(TextHorzAlign horizontal, TextVertAlign vertical) = 0;
  virtual void setPixelsPerPoint(float pixelsPerPoint) = 0;

  /// The bounds of `strings`, one to a line, in pixels from their anchor.
  virtual Rectangle2d measureStrings(const std::vector<UTF16String>& strings) const = 0;

 protected:
  TextMeasurer() = default;
};

}  // namespace renderer
}  // namespace gui_objects
