#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/export.hpp"
#include "gui/text/Interpreter.hpp"
#include "gui/text/TextHandler.hpp"
#include "gui/text/font_style.hpp"

namespace gui_objects {

class PaintText;

namespace font {

/// A font of one renderer, which derives from it and supplies the back end that measures and paints in it.
class GUI_API Font {
 public:
  virtual ~Font() = default;

  /// Prepares the font for a device. Every handler calls it once, as it is constructed. Handlers share a font as
  /// const, so what it prepares belongs in mutable members.
  virtual void init(float pixelsPerPoint) const = 0;

  /// The handler for the strings' markup, with a new back end of this font. TeX without any of its special characters
  /// gets the plain handler, as does an unknown interpreter. `paint`, which may be null, goes to the back end.
  std::unique_ptr<TextHandler> createTextHandler(const Interpreter& interpreter, const StringProps& props,
                                                 ImageType type, bool smoothing, float pixelsPerPoint,
                                                 const Color4b& color, const std::vector<UTF16String>& strings,
                                                 PaintText* paint) const;

  const std::u16string& getName() const noexcept { return name_; }
  FontWeightType getWeight() const noexcept { return weight_; }
  FontAngleType getAngle() const noexcept { return angle_; }
  /// In points.
  float getSize() const noexcept { return size_; }

 protected:
  Font(const std::u16string& name, FontWeightType weight, FontAngleType angle, float size)
      : name_(name), weight_(weight), angle_(angle), size_(size) {}

  /// A new back end that works for `handler`.
  virtual std::unique_ptr<TextHandlerBackEnd> createTextHandlerBackEnd(TextHandler* handler,
                                                                       PaintText* paint) const = 0;

 private:
  std::u16string name_;
  FontWeightType weight_;
  FontAngleType angle_;
  float size_;
};

/// Where the host's objects get the fonts of a renderer. The library itself never calls it.
class GUI_API FontFactory {
 public:
  virtual std::unique_ptr<Font> createFont(const std::u16string& name, FontWeightType weight, FontAngleType angle,
                                           float size) = 0;

 protected:
  FontFactory() = default;
  virtual ~FontFactory() = default;
};

}  // namespace font
}  // namespace gui_objects
