#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/export.hpp"
#include "gui/text/TextHandler.hpp"
#include "host/typeset/tex_parser.hpp"

namespace gui_objects::font {

/// Whether any string holds a brace, a backslash, `^` or `_` before its first NUL.
GUI_API bool hasTeXCharacters(const std::vector<UTF16String>& strings) noexcept;

/// Strings in the TeX subset of the host's typesetter, which breaks them into pieces that the back end draws in
/// variants of the handler's font. A malformed line comes out as its literal text. Every call lays them out anew.
class GUI_API TeXTextHandler : public TextHandler {
 public:
  TeXTextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing, float pixelsPerPoint,
                 const Color4b& color, const std::vector<UTF16String>& strings);

  Rectangle2d getLogicalBounds() override;
  Rectangle2i getPixelBounds() override;
  /// The anchor is rounded to a whole pixel.
  void drawStrings(float x, float y) override;
  void drawStringsIntoImage(ImageProxy& image) override;

  /// 0 when every string is well formed.
  static int ValidateStrings(const std::vector<UTF16String>& strings);

 private:
  /// Lets the parser measure through the back end, which is asked for each metric once per font that the parser sets.
  class ZQTeXFontMetrics final : public zqtex::AbstractFontMetricsTemplate {
   public:
    explicit ZQTeXFontMetrics(const TextHandler& owner) noexcept : owner_(owner) {}

    void setFontInfo(const zqtex::FontInfoTemplate* info) override;
    double pixelsPerPoint() override;
    int ascent() override;
    int descent() override;
    int stringWidth(const std::u16string& text) override;
    int height() override;
    int lineSpacing() override;

   private:
    int cached(std::optional<int>& metric, int (TextHandlerBackEnd::*ask)());

    const TextHandler& owner_;
    std::optional<int> ascent_;
    std::optional<int> descent_;
    std::optional<int> lineSpacing_;
  };

  Rectangle2d getTextBounds(bool rotated);

  ZQTeXFontMetrics metrics_;
};

}  // namespace gui_objects::font
