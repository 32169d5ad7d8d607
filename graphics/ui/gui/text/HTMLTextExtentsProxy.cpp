/*
 * Measures the strings through a temporary text handler and keeps only the resulting bounds.
 */
#include "gui/text/HTMLTextExtentsProxy.hpp"

#include "gui/text/Font.hpp"

namespace gui_objects::html {

void HTMLTextExtentsProxy::calculateExtents() noexcept {
  if (!font_) return;
  try {
    const auto handler = font_->createTextHandler(*interpreter_, *props_, font::ImageType::Rgba, smoothing_,
                                                  static_cast<float>(pixelsPerPoint_), Color4b(), strings_, nullptr);
    // The flag is set after the bounds are stored, so a throw while measuring leaves both at their
    // earlier values.
    extents_ = handler->getLogicalBounds();
    calculated_ = true;
  } catch (...) {  // NOLINT(bugprone-empty-catch): `isExtentsCalculated` tells the caller.
  }
}

}  // namespace gui_objects::html
