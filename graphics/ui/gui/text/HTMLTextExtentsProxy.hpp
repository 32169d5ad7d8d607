#pragma once

#include <utility>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/base/UTF16String.hpp"
#include "gui/geometry/shapes/Rectangle.hpp"

namespace gui_objects {

namespace font {
class Font;
class Interpreter;
struct StringProps;
}  // namespace font

namespace html {

/// Measures a set of strings for HTML layout and keeps the result.
class GUI_API HTMLTextExtentsProxy {
 public:
  /// The font, which may be null, the properties and the interpreter are not copied, and must outlive the proxy.
  HTMLTextExtentsProxy(font::Font* font, const font::StringProps& props, const font::Interpreter& interpreter,
                       bool smoothing, double pixelsPerPoint, std::vector<UTF16String> strings) noexcept
      : font_(font),
        props_(&props),
        interpreter_(&interpreter),
        smoothing_(smoothing),
        pixelsPerPoint_(pixelsPerPoint),
        strings_(std::move(strings)) {}

  /// Declared so that there is no move: a proxy that was moved from still measures its strings.
  HTMLTextExtentsProxy(const HTMLTextExtentsProxy&) = default;
  HTMLTextExtentsProxy& operator=(const HTMLTextExtentsProxy&) = default;

  /// Takes the strings' logical bounds. Without a font, or when anything goes wrong, the proxy stays as it was.
  void calculateExtents() noexcept;

  /// Zero until they are calculated.
  Rectangle2d getCalculatedExtents() const noexcept { return extents_; }
  bool isExtentsCalculated() const noexcept { return calculated_; }

 private:
  font::Font* font_;
  const font::StringProps* props_;
  const font::Interpreter* interpreter_;
  bool smoothing_;
  double pixelsPerPoint_;
  std::vector<UTF16String> strings_;
  Rectangle2d extents_;
  bool calculated_ = false;
};

}  // namespace html
}  // namespace gui_objects
