#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/export.hpp"
#include "gui/text/TextHandler.hpp"

namespace gui_objects::font {

class DVIHolder;

/// Strings in LaTeX, which the host's typesetter sets once, at construction. Of the handler's font only the size
/// counts. Malformed strings measure zero and draw nothing.
///
/// The back end draws one character at a time, by its code in a Computer Modern font. So that no code is a control
/// character, each font goes by two names: "zqa_cmr10" holds the codes 33 to 126 of cmr10 where they are, and
/// "zqb_cmr10" holds its codes 0 to 32 at 33 to 65 and its code 127 at 66. Other fonts keep their name for both.
class GUI_API LaTeXTextHandler : public TextHandler {
 public:
  /// Without a font the text is 10 points.
  LaTeXTextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing, float pixelsPerPoint,
                   const Color4b& color, const std::vector<UTF16String>& strings);
  ~LaTeXTextHandler() override;

  Rectangle2d getLogicalBounds() override;
  Rectangle2i getPixelBounds() override;
  void drawStrings(float x, float y) override;
  void drawStringsIntoImage(ImageProxy& image) override;

  /// 1 when the strings are well formed and 0 when not, the opposite sense of the TeX handler's. `fonts` becomes the
  /// names of the fonts that they use beside Computer Modern. No strings at all give 0 and leave it alone.
  static int ValidateStrings(const std::vector<UTF16String>& strings, std::vector<std::string>& fonts);

 private:
  std::unique_ptr<DVIHolder> dvi_;
  Rectangle2d logicalBounds_;
  Rectangle2i pixelBounds_;
  double scale_;  ///< From the size of the page to that of the font.
};

}  // namespace gui_objects::font
