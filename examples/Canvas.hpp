/*
 * Writes shapes and text to a stream as SVG elements the moment they are asked for, so the order
 * of calls is the order of painting. A shape becomes one element with its points. A label takes a
 * detour: the canvas makes a font, the font's text handler lays the text out, and the back end
 * made by that font answers its questions about size and writes the glyphs. Canvas, font and back
 * end hold references to the same stream, which must outlive them.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gui/gui_objects.hpp>
#include <host/host.hpp>

// The renderer: shapes and text as SVG. The library lays the text out, and calls the back end to measure and draw it.

namespace example {

using namespace gui_objects;

// The unary plus promotes the components to int; as characters, a red of 65 would print as the
// letter A. Alpha is left out.
inline std::ostream& operator<<(std::ostream& out, const Color4b& c) {
  return out << "rgb(" << +c.getRed() << ',' << +c.getGreen() << ',' << +c.getBlue() << ')';
}

/// The character behind a code of the Computer Modern font `name`, for Greek letters and the basic operators.
inline char16_t fromComputerModern(std::u16string_view name, char16_t code) {
  // The position in a table is the character's code, so entries cannot be added or dropped in the
  // middle. Code 11 is α. The table has 65 entries and thus ends just before the code of A, so
  // letters pass through unchanged.
  constexpr std::u16string_view kMathItalic = u"ΓΔΘΛΞΠΣΥΦΨΩαβγδϵζηθικλμνξπρστυϕχψωεϑϖϱςφ↼↽⇀⇁‘’▹◃0123456789.,</>⋆∂";
  constexpr std::u16string_view kSymbols = u"−⋅×∗÷⋄±∓⊕⊖⊗⊘⊙○∘∙≍≡⊆⊇≤≥";
  // These fonts hold the same characters 33 places higher: 44 becomes 11, which is α again.
  if (name.starts_with(u"zqb_")) code -= 33;
  if (name.ends_with(u"cmmi10") && code < kMathItalic.size()) return kMathItalic[code];
  if (name.ends_with(u"cmsy10") && code < kSymbols.size()) return kSymbols[code];
  return code;
}

/// Measures by the PostScript metrics. It never draws into images, so it leaves that part to the null back end.
class SvgText : public font::test::NullTextHandlerBackEnd {
 public:
  SvgText(font::TextHandler* handler, std::ostream& out)
      : NullTextHandlerBackEnd(handler), out_(out), color_(handler->getColor()) {
    const font::Font& font = *handler->getFont();
    // Loads the handler's own font, so that text can be measured before another font is asked for.
    SvgText::doCreateFont(font.getName(), font.getWeight(), font.getAngle(), font.getSize());
  }

  void doCreateFont(const std::u16string& name, FontWeightType weight, FontAngleType angle, float size) override {
    name_ = name;
    pixels_ = size * getHandler()->getPixelsPerPoint();
    face_.setWeight(weight);
    // The math italic font is slanted by design, whatever angle is requested. Measuring and
    // drawing both read the angle from `face_`.
    face_.setAngle(name.ends_with(u"cmmi10") ? FontAngleType::Italic : angle);
  }

  Rectangle2d doGetStringLogicalBounds(const std::u16string& text) override {
    // The metrics return whole numbers. Measuring at 64 times the resolution and dividing
    // afterwards keeps the error of a width to about 1/64 pixel.
    constexpr double kOversampling = 64;
    std::string latin1;
    // The metrics take one byte for each character, so anything beyond Latin-1 counts as wide as
    // an o.
    for (const char16_t c : text) latin1 += c < 256 ? static_cast<char>(c) : 'o';
    int metrics = 0;
    guiDetermineAFMindex(&face_, &metrics);
    const int width = guiStringWidthDPI(latin1.c_str(), true, metrics, pixels_, kPointsPerInch * kOversampling);
    // The baseline is at y = 0 and y grows downward: at 20 pixels the box reaches from -18 to 4.
    return {0, -0.9 * pixels_, width / kOversampling, 0.2 * pixels_};
  }

  Rectangle2d doAdjustLogicalBounds(const Rectangle2d& bounds, const Point2f& offset) override {
    return bounds + Vector2d(offset.asPoint2d());
  }

  double doGetCapHeight() override { return 0.72 * pixels_; }
  // With `pixels_` at 13, ascent is 12 and descent 3, so the height is 15 and the line spacing 16.
  int doGetAscent() override { return truncateToInt(std::round(0.9 * pixels_)); }
  int doGetDescent() override { return truncateToInt(std::round(0.2 * pixels_)); }
  int doGetHeight() override { return doGetAscent() + doGetDescent(); }
  int doGetLineSpacing() override { return doGetHeight() + 1; }

  void doApplyTransform(float rotation, float x, float y) override {
    // Angles arrive in radians and counterclockwise, while SVG turns clockwise in degrees.
    // Subtracting from 0 rather than negating avoids printing -0. The group stays open until
    // doRestoreTransform closes it.
    out_ << "<g transform='translate(" << x << ' ' << y << ") rotate(" << 0 - rotation * 180 / std::numbers::pi
         << ")'>";
  }
  void doRestoreTransform() override { out_ << "</g>\n"; }
  void doSetColor(const Color4b& color) override { color_ = color; }

  void doDrawString(const std::u16string& text, float x, float y) override {
    const bool isLaTeX = name_.starts_with(u"zq");
    // The optional parts begin by closing the quote before them and leave their own open, so the
    // final quote fits with or without them.
    out_ << "<text x='" << x << "' y='" << y << "' fill='" << color_ << "' font-size='" << pixels_ << "' font-family='"
         << (isLaTeX ? "Times New Roman,serif" : "Helvetica,Arial,sans-serif")
         << (face_.getWeight() == FontWeightType::Bold ? "' font-weight='bold" : "")
         << (face_.getAngle() == FontAngleType::Italic ? "' font-style='italic" : "") << "'>";
    // Numeric references need no escaping, even for < and &.
    for (const char16_t c : text) out_ << "&#" << int{isLaTeX ? fromComputerModern(name_, c) : c} << ';';
    out_ << "</text>";
  }

  void doDrawFilledRectangle(float x, float y, float width, float height) override {
    out_ << "<rect x='" << x << "' y='" << y << "' width='" << width << "' height='" << height << "'/>";
  }

 private:
  std::ostream& out_;
  Color4b color_;
  std::u16string name_;
  double pixels_ = 0;
  vxFont face_;
};

class SvgFont : public font::Font {
 public:
  SvgFont(float size, std::ostream& out)
      : Font(u"Helvetica", FontWeightType::Normal, FontAngleType::Normal, size), out_(out) {}

  void init(float) const override {}

 private:
  // This is how the library's text handler comes to draw into the canvas's stream.
  std::unique_ptr<font::TextHandlerBackEnd> createTextHandlerBackEnd(font::TextHandler* handler,
                                                                     PaintText*) const override {
    return std::make_unique<SvgText>(handler, out_);
  }

  std::ostream& out_;
};

struct Label {
  std::string text;
  font::Interpreter markup = font::Interpreter::None;
  float size = 13;
};

/// One SVG document, which is complete when the canvas is destroyed. Coordinates are pixels, with y downward.
class Canvas {
 public:
  Canvas(std::ostream& out, int width, int height) : out_(out) {
    // Five significant digits: 1234.56 is written as 1234.6. The setting stays on the caller's
    // stream.
    out_.precision(5);
    out_ << "<svg xmlns='http://www.w3.org/2000/svg' xml:space='preserve' stroke-linejoin='round' width='" << width
         << "' height='" << height << "'>\n<rect width='100%' height='100%' fill='white'/>\n";
  }
  ~Canvas() { out_ << "</svg>\n"; }

  void stroke(std::span<const Point2d> points, const Color3d& color, double width = 1) {
    open("polyline", points) << "fill='none' stroke='" << color.asColor4b() << "' stroke-width='" << width << "'/>\n";
  }

  /// The outline hides the seams between neighbouring faces.
  void fill(std::span<const Point2d> points, const Color3d& color) {
    open("polygon", points) << "fill='" << color.asColor4b() << "' stroke='" << color.asColor4b() << "'/>\n";
  }

  // `placement` holds the rotation and says which part of the text box sits on `anchor`.
  void write(const Label& label, const Point2d& anchor, const font::StringProps& placement) {
    const SvgFont font(label.size, out_);
    const std::vector lines{UTF16String(fl::i18n::to_ustring(label.text))};
    const Point2f at = anchor.asPoint2f();
    font.createTextHandler(label.markup, placement, font::ImageType::Rgba, true, 1, Color4b(), lines, nullptr)
        ->drawStrings(at.getX(), at.getY());
  }

 private:
  // Leaves the element unfinished: the caller has to append its attributes and the closing slash.
  std::ostream& open(const char* element, std::span<const Point2d> points) {
    out_ << '<' << element << " points='";
    for (const Point2d& p : points) out_ << p.getX() << ',' << p.getY() << ' ';
    return out_ << "' ";
  }

  std::ostream& out_;
};

}  // namespace example
