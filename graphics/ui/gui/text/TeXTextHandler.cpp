/*
 * Lays out TeX strings with the host's parser and draws the pieces that it returns. While the
 * parser works, it asks for metrics through an adapter, which selects fonts in the handler's back
 * end and measures there. Neither bounds nor pieces are kept, so every measurement and every
 * drawing parses the strings again. Drawing walks the linked pieces and sets font, color and
 * transform for each before its text. A check for special characters and a validation that lays
 * nothing out stand beside this path.
 */
#include "gui/text/TeXTextHandler.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gui/g_util/degree_trigonometry.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "gui/text/Font.hpp"
#include "gui/text/with_transform.hpp"
#include "host/utility/strings.hpp"

namespace gui_objects::font {
namespace {

using camera_utils::toDegrees;

/// The typesetter numbers its enumerators as the library does. A value outside 0 to `last` becomes `fallback`.
template <class To, class From>
constexpr To translate(From value, To last, To fallback) noexcept {
  // The range is checked on the number before the cast: if `last` is 2, then 0, 1 and 2 pass
  // through, while -1 and 3 give the fallback.
  const auto number = static_cast<std::int32_t>(value);
  return number >= 0 && number <= static_cast<std::int32_t>(last) ? static_cast<To>(number) : fallback;
}

template <class To, class From>
constexpr To translateWeight(From weight) noexcept {
  return translate(weight, To::Bold, To::Normal);
}

template <class To, class From>
constexpr To translateAngle(From angle) noexcept {
  return translate(angle, To::Oblique, To::Normal);
}

zqtex::TexTextHorzAlign horizontalOf(const StringProps& props) noexcept {
  return translate(props.horizontal, zqtex::TexTextHorzAlign::Right, zqtex::TexTextHorzAlign::Left);
}

zqtex::TexTextVertAlign verticalOf(const StringProps& props) noexcept {
  return translate(props.vertical, zqtex::TexTextVertAlign::Bottom, zqtex::TexTextVertAlign::Baseline);
}

/// The typesetter's default font stands in for null.
zqtex::FontInfoTemplate fontInfoOf(const Font* font) {
  zqtex::FontInfoTemplate info;
  if (!font) return info;
  info.setName(font->getName().c_str());
  info.size = font->getSize();
  info.weight = translateWeight<zqtex::TexFontWeight>(font->getWeight());
  info.angle = translateAngle<zqtex::TexFontAngle>(font->getAngle());
  return info;
}

Color4b colorOf(const zqtex::TexPackageTemplate& piece) noexcept {
  const auto toByte = [](double channel) {
    // A channel of 1 gives 255, and 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(saturatingCast<std::int32_t>(roundHalfAway(channel * 255)));
  };
  // Pieces are fully opaque, whatever the alpha of the handler's own color.
  return {toByte(piece.red), toByte(piece.green), toByte(piece.blue), 255};
}

// Packages come from the parser and go back through its own function, which is static, so no
// parser object is needed to release one.
struct PackageDeleter {
  void operator()(zqtex::TexPackageTemplate* package) const noexcept {
    zqtex::ZQTexParserTemplate::DestroyZQTexPackage(package);
  }
};

using Package = std::unique_ptr<zqtex::TexPackageTemplate, PackageDeleter>;

// Lends the host's UTF-16 search and space test to the parser, and hands text back unchanged.
class ZQTeXStrUtil final : public zqtex::TexStrUtilTemplate {
 public:
  const char16_t* passThrough(const char16_t* text) override { return text; }
  const char16_t* findChar(const char16_t* text, char16_t unit) override { return utf16_strchr(text, unit); }
  bool isSpace(char16_t unit) override { return zqu_isspace(unit); }
};

/// Says nothing, because a label is laid out on every frame. `ValidateStrings` is how a caller learns of a fault.
class ZQTeXWarner final : public zqtex::WarnerTemplate {
 public:
  void warnBadNesting(const char16_t*) override {}
  void warnUnknownCommand(const char16_t*) override {}
  void warnBadArgument(const char16_t*) override {}
};

/// A parser with its adapters, and the lines in the form that it takes.
struct ParserRun {
  ParserRun(const std::vector<UTF16String>& strings, bool warn)
      : parser(&strUtil, &warner, warn), count(checkedSizeToInt(strings.size())) {
    parser.SetMeasureWholeWords(true);
    lines.reserve(strings.size());
    // The parser reads the caller's characters directly, so the strings must outlive the run.
    for (const UTF16String& line : strings) lines.push_back(line.c_str());
  }

  // The two adapters stand before `parser`, which is given their addresses. Members are built in
  // this order and destroyed in reverse, so the adapters exist for the parser's whole life.
  ZQTeXStrUtil strUtil;
  ZQTeXWarner warner;
  zqtex::ZQTexParserTemplate parser;
  std::vector<const char16_t*> lines;
  int count;
  bool malformed = false;
};

}  // namespace

// One special character in one line is enough: "a_1" counts and "50%" does not. The search in a
// line ends at its first NUL, and an empty list gives false.
bool hasTeXCharacters(const std::vector<UTF16String>& strings) noexcept {
  return std::ranges::any_of(strings, [](const UTF16String& line) {
    return std::ranges::any_of(std::u16string_view(u"{}\\^_"),
                               [&](char16_t sign) { return utf16_strchr(line.c_str(), sign) != nullptr; });
  });
}

void TeXTextHandler::ZQTeXFontMetrics::setFontInfo(const zqtex::FontInfoTemplate* info) {
  // A null font keeps the current one, along with its cached metrics.
  if (!info) return;
  // The cached metrics belong to the font before, so they are dropped ahead of the switch. Even if
  // creating the new font throws, no old number is left behind.
  ascent_ = descent_ = lineSpacing_ = std::nullopt;
  owner_.getBackEnd()->doCreateFont(info->getName(), translateWeight<FontWeightType>(info->weight),
                                    translateAngle<FontAngleType>(info->angle), static_cast<float>(info->size));
}

double TeXTextHandler::ZQTeXFontMetrics::pixelsPerPoint() { return owner_.getPixelsPerPoint(); }

int TeXTextHandler::ZQTeXFontMetrics::ascent() { return cached(ascent_, &TextHandlerBackEnd::doGetAscent); }

int TeXTextHandler::ZQTeXFontMetrics::descent() { return cached(descent_, &TextHandlerBackEnd::doGetDescent); }

int TeXTextHandler::ZQTeXFontMetrics::stringWidth(const std::u16string& text) {
  // Widths are measured anew for each text. The conversion to whole pixels can throw for bounds
  // out of range, and unlike the plain handler this does not turn that into 0.
  return owner_.getBackEnd()->doGetStringLogicalBounds(text.c_str()).asRectangle2i().getWidth();
}

int TeXTextHandler::ZQTeXFontMetrics::height() { return ascent(); }

int TeXTextHandler::ZQTeXFontMetrics::lineSpacing() {
  return cached(lineSpacing_, &TextHandlerBackEnd::doGetLineSpacing);
}

// Asks the back end at most once per metric until `setFontInfo` clears the caches. `ask` names the
// back end's method to call on a miss.
int TeXTextHandler::ZQTeXFontMetrics::cached(std::optional<int>& metric, int (TextHandlerBackEnd::*ask)()) {
  if (!metric) metric = (owner_.getBackEnd()->*ask)();
  return *metric;
}

// `metrics_` receives only a reference to this handler. It looks up the back end at each call,
// because none is set yet during construction.
TeXTextHandler::TeXTextHandler(const Font* font, const StringProps& props, ImageType type, bool smoothing,
                               float pixelsPerPoint, const Color4b& color, const std::vector<UTF16String>& strings)
    : TextHandler(font, props, type, smoothing, pixelsPerPoint, color, strings), metrics_(*this) {}

// Logical bounds are taken without the rotation, whereas pixel bounds include it.
Rectangle2d TeXTextHandler::getLogicalBounds() { return getBackEnd()->doAdjustLogicalBounds(getTextBounds(false), {}); }

Rectangle2i TeXTextHandler::getPixelBounds() { return getTextBounds(true).asRectangle2i(); }

void TeXTextHandler::drawStrings(float x, float y) {
  if (getStrings().empty()) return;
  const StringProps& props = getStringProps();
  ParserRun run(getStrings(), true);
  const zqtex::FontInfoTemplate font = fontInfoOf(getFont());
  // The anchor is rounded to whole pixels, halves away from zero: 10.5 becomes 11 and -10.5
  // becomes -11.
  const zqtex::TexReal_point3 anchor{roundHalfAwayF(x), roundHalfAwayF(y), 0};
  zqtex::TexPackageTemplate* first = nullptr;
  // The properties hold radians, but the parser takes degrees.
  run.parser.CreateZQTexPackageForDrawing(run.lines.data(), run.count, true, &metrics_, &font, horizontalOf(props),
                                          verticalOf(props), &run.malformed, toDegrees(props.rotation), &anchor,
                                          &first);
  // The owner is declared after `run` and `font`, so the pieces are released while both still
  // exist.
  const Package package(first);

  TextHandlerBackEnd& backEnd = *getBackEnd();
  for (const zqtex::TexPackageTemplate* piece = first; piece; piece = piece->next) {
    // A piece without a font is drawn in the one selected last, since the adapter ignores null.
    metrics_.setFontInfo(piece->font);
    // The color is set for every piece, so that one piece's color does not carry over to the next.
    backEnd.doSetColor(piece->hasColor ? colorOf(*piece) : getColor());
    // Each piece has its own position, so the transform moves there and the text is drawn at the
    // local origin.
    withTransform(backEnd, props.rotation, static_cast<float>(piece->x), static_cast<float>(piece->y),
                  [&] { backEnd.doDrawString(piece->text, 0, 0); });
  }
}

void TeXTextHandler::drawStringsIntoImage(ImageProxy& image) { drawIntoImage(image, getPixelBounds()); }

int TeXTextHandler::ValidateStrings(const std::vector<UTF16String>& strings) {
  // No strings give 0, the same result as well-formed ones.
  if (strings.empty()) return 0;
  const ParserRun run(strings, false);
  return run.parser.ValidateStrings(run.lines.data(), run.count);
}

// Runs the parser over all lines, with the real angle when `rotated` is true and with 0 degrees
// otherwise. Measuring can change the font selected in the back end, so code that draws afterwards
// must select its own.
Rectangle2d TeXTextHandler::getTextBounds(bool rotated) {
  if (getStrings().empty()) return {};
  const StringProps& props = getStringProps();
  ParserRun run(getStrings(), true);
  const zqtex::FontInfoTemplate font = fontInfoOf(getFont());
  zqtex::TexRect extent{};
  run.parser.GetZQTexExtent(&metrics_, run.lines.data(), run.count, true, &font, horizontalOf(props), verticalOf(props),
                            &run.malformed, rotated ? toDegrees(props.rotation) : 0, &extent);
  return Rectangle2i(extent.left, extent.top, extent.right, extent.bottom).asRectangle2d();
}

}  // namespace gui_objects::font
