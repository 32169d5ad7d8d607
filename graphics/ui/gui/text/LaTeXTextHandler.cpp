/*
 * Typesets LaTeX strings into one page when the handler is built, then measures and draws from
 * that page without parsing again. The constructor derives both bounds from the page's extents,
 * and drawing replays the page through callbacks that paint into the back end. Both use the same
 * scale, so the painted text fits the measured bounds. Validation builds a page of its own and
 * replays it into callbacks that collect font names.
 */
#include "gui/text/LaTeXTextHandler.hpp"

#include <cstdint>
#include <limits>
#include <utility>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/text/Font.hpp"
#include "gui/text/dvi_page.hpp"
#include "gui/text/with_transform.hpp"
#include "host/typeset/latex_parser.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/strings.hpp"

namespace gui_objects::font {
namespace {

/// The size, in points, at which the typesetter sets a page.
constexpr double kPageFontSize = 10;

// Every value other than center and right sets the lines to the left.
zqlatex::HAlign lineAlignment(TextHorzAlign alignment) noexcept {
  if (alignment == TextHorzAlign::Center) return zqlatex::HAlign::Center;
  return alignment == TextHorzAlign::Right ? zqlatex::HAlign::Right : zqlatex::HAlign::Left;
}

}  // namespace

/// The page of a set of strings, with the parser that made it and must destroy it.
class DVIHolder {
 public:
  DVIHolder(const std::vector<UTF16String>& strings, zqlatex::HAlign alignment) {
    // Without strings the parser is not run, so there is no page and the result is not well
    // formed.
    if (strings.empty()) return;
    std::vector<host::UtPtr<char>> copies;
    std::vector<const unsigned char*> lines;
    for (const UTF16String& line : strings) {
      copies.push_back(host::UtPtr<char>(utf16_to_utf8(line.c_str(), std::numeric_limits<std::uint32_t>::max())));
      // `lines` borrows buffers that `copies` owns, so `copies` has to live until the parser
      // returns. When the vector grows it moves the owners, not the buffers, and earlier pointers
      // stay good.
      lines.push_back(reinterpret_cast<const unsigned char*>(copies.back().get()));
    }
    isWellFormed_ = parser_.parse(lines.data(), checkedSizeToInt(lines.size()), &page_, alignment) == 0;
  }

  DVIHolder(const DVIHolder&) = delete;
  DVIHolder& operator=(const DVIHolder&) = delete;

  ~DVIHolder() {
    // A destructor's body runs before the members are destroyed, so `parser_` is still there to
    // release its page.
    if (page_) parser_.destroyDVI(page_);
  }

  bool isWellFormed() const noexcept { return isWellFormed_; }
  bool hasPage() const noexcept { return page_ != nullptr; }

  /// These two need a page.
  zqlatex::TexRect extents() const { return parser_.getExtents(*page_); }
  void replay(zqlatex::DVICallbacks& callbacks) const { zqlatex::DVIParser(callbacks).process(*page_); }

 private:
  zqlatex::DVI* page_ = nullptr;
  zqlatex::LaTeXParser parser_;
  bool isWellFormed_ = false;
};

LaTeXTextHandler::LaTeXTextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing,
                                   float pixelsPerPoint, const Color4b& color, const std::vector<UTF16String>& strings)
    : TextHandler(font, props, type, smoothing, pixelsPerPoint, color, strings),
      dvi_(std::make_unique<DVIHolder>(strings, lineAlignment(props.horizontal))),
      scale_(font ? font->getSize() / kPageFontSize : 1) {
  // Without a page both bounds keep their zero defaults.
  if (!dvi_->hasPage()) return;
  // The page is measured at the font's size by scaling the resolution: a 15 point font gives a
  // scale of 1.5, so 2 pixels per point become 3.
  const PageBounds bounds = boundsOfPage(dvi_->extents(), props, static_cast<float>(pixelsPerPoint * scale_));
  logicalBounds_ = bounds.logical;
  pixelBounds_ = bounds.pixels;
}

LaTeXTextHandler::~LaTeXTextHandler() = default;

Rectangle2d LaTeXTextHandler::getLogicalBounds() { return getBackEnd()->doAdjustLogicalBounds(logicalBounds_, {}); }

Rectangle2i LaTeXTextHandler::getPixelBounds() { return pixelBounds_; }

void LaTeXTextHandler::drawStrings(float x, float y) {
  if (!dvi_->hasPage()) return;
  TextHandlerBackEnd& backEnd = *getBackEnd();
  // The corner comes from the stored bounds, before the adjustment that `getLogicalBounds` asks of
  // the back end.
  const Point2d corner(logicalBounds_.getXMin(), logicalBounds_.getYMin());
  MyDVICallbacks painter(backEnd, getPixelsPerPoint(), static_cast<float>(scale_), corner.asPoint2f());
  withTransform(backEnd, getStringProps().rotation, x, y, [&] {
    backEnd.doSetColor(getColor());
    dvi_->replay(painter);
  });
}

void LaTeXTextHandler::drawStringsIntoImage(ImageProxy& image) { drawIntoImage(image, getPixelBounds()); }

int LaTeXTextHandler::ValidateStrings(const std::vector<UTF16String>& strings, std::vector<std::string>& fonts) {
  if (strings.empty()) return 0;
  const DVIHolder dvi(strings, zqlatex::HAlign::Left);
  CheckFontsCallbacks check;
  // Fonts are collected whenever there is a page, whether or not the parser reported a fault.
  if (dvi.hasPage()) dvi.replay(check);
  fonts = std::move(check.otherFonts);
  return dvi.isWellFormed() ? 1 : 0;
}

}  // namespace gui_objects::font
