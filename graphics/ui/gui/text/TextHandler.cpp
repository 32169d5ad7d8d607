/*
 * Holds what text handlers have in common and renders strings into an image by running the
 * subclass's drawStrings between the back end's set-up and tear-down.
 */
#include "gui/text/TextHandler.hpp"

#include <cstdint>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/run_then.hpp"
#include "gui/text/Font.hpp"

namespace gui_objects::font {

TextHandler::TextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing,
                         float pixelsPerPoint, const Color4b& color, const std::vector<UTF16String>& strings)
    : strings_(strings),
      font_(font),
      props_(props),
      imageType_(type),
      smoothing_(smoothing),
      pixelsPerPoint_(pixelsPerPoint),
      color_(color) {
  if (font) font->init(pixelsPerPoint);
}

TextHandler::~TextHandler() = default;

void TextHandler::drawIntoImage(ImageProxy& image, const Rectangle2i& pixelBounds) {
  const std::int64_t width = pixelBounds.getWidth();
  const std::int64_t height = pixelBounds.getHeight();
  if (width < 1 || height < 1) return;

  const auto drawAndHandOver = [&] {
    // Pixel bounds that start at (-3, -10) put the anchor at (3, 11), so the text's top row lands
    // on row 1 of the image.
    drawStrings(0 - static_cast<float>(pixelBounds.getXMin()), 1 - static_cast<float>(pixelBounds.getYMin()));
    backEnd_->doGetImage(image, pixelBounds);
  };
  // Setting up stays outside runThen, so a failure here tears nothing down.
  backEnd_->doSetupToDrawIntoImage(checkedCast<int>(width + 1), checkedCast<int>(height + 1));
  runThen(drawAndHandOver, [this] { backEnd_->doTearDownDrawIntoImage(); });
}

}  // namespace gui_objects::font
