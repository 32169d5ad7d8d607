#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gui/geometry/shapes/Rectangle.hpp"
#include "gui/text/StringProps.hpp"
#include "gui/text/TextHandlerBackEnd.hpp"
#include "host/typeset/dvi.hpp"

// Takes a typeset page, whose lengths are in 2⁻¹⁶ point, to a back end's pixels.

namespace gui_objects::font {

struct PageBounds {
  Rectangle2d logical;
  Rectangle2i pixels;
};

/// The bounds of a page about its anchor, when one of its points covers `pixelsPerPagePoint`.
PageBounds boundsOfPage(const zqlatex::TexRect& extents, const StringProps& props, float pixelsPerPagePoint);

/// Whether back ends know the font under the two derived names.
bool isComputerModernFont(std::string_view name) noexcept;

/// Draws a page through a back end. A font number that was never defined is ignored.
class MyDVICallbacks final : public zqlatex::NullDVICallbacks {
 public:
  /// The page is magnified by `scale`, and its top left corner goes to the pixel `corner`.
  MyDVICallbacks(TextHandlerBackEnd& backEnd, float pixelsPerPoint, float scale, const Point2f& corner) noexcept
      : backEnd_(backEnd), scale_(scale), factor_(pixelsPerPoint * scale), corner_(corner) {}

  void drawChar(int h, int v, unsigned char code) override;
  void setFont(int fontNumber) override;
  void drawRule(int h, int v, int height, int width) override;
  void beginPage(int& h, int& v) override;
  void defineFont(const char* name, int fontNumber, int size) override;

 private:
  struct FontRecord {
    std::u16string firstName;
    std::u16string secondName;  ///< Holds the glyphs whose own codes are not printable.
    int size;
  };

  void select(const std::u16string& name, int size);

  TextHandlerBackEnd& backEnd_;
  std::map<int, FontRecord> fonts_;
  float scale_;
  float factor_;
  const FontRecord* current_ = nullptr;
  Point2f corner_;
};

/// Collects the fonts of a page that are not Computer Modern, one name for each definition.
struct CheckFontsCallbacks final : zqlatex::NullDVICallbacks {
  void defineFont(const char* name, int, int) override {
    if (!isComputerModernFont(name)) otherFonts.emplace_back(name);
  }

  std::vector<std::string> otherFonts;
};

}  // namespace gui_objects::font
