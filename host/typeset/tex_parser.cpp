/*
 * Turns lines of markup or literal text into either the box that they fill or a linked list of
 * text pieces to draw. Both paths parse the lines to runs, let `layOut` write each run's place
 * about the anchor, and only then apply the rotation. A line with a fault falls back to its
 * literal text, while the return value reports the first fault. The caller owns the finished list
 * and gives it back to `DestroyZQTexPackage`.
 */
#include "host/typeset/tex_parser.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "host/typeset/Scanner.hpp"
#include "host/typeset/coordinates.hpp"
#include "host/typeset/tex_layout.hpp"
#include "host/typeset/tex_markup.hpp"
#include "host/utility/memory.hpp"

namespace zqtex {
namespace {

using namespace host::typeset;

// The runs' styles view names held in `fontNames` or in the caller's font, so both must outlive
// `lines`. Moving the struct keeps those views valid, because list nodes stay at their addresses.
struct ParsedLines {
  FontNames fontNames;
  std::vector<RunList> lines;
  int result = 0;
};

// A fault other than the two named here is reported as bad nesting.
void warn(WarnerTemplate& warner, Fault fault, const char16_t* line) {
  if (fault == Fault::UnknownCommand) {
    warner.warnUnknownCommand(line);
  } else if (fault == Fault::BadArgument) {
    warner.warnBadArgument(line);
  } else {
    warner.warnBadNesting(line);
  }
}

RunList literalText(const char16_t* line, const RunFont& font) {
  if (*line == u'\0') return {};
  return {Run{line, {.font = font}}};
}

ParsedLines parse(const char16_t* const* lines, int count, bool interpret, const FontInfoTemplate& info,
                  TexStrUtilTemplate& strings, WarnerTemplate* warner) {
  const RunFont font = RunFont::of(info);
  ParsedLines parsed;
  for (int i = 0; i < count; ++i) {
    const char16_t* const line = strings.passThrough(lines[i]);
    try {
      parsed.lines.push_back(interpret ? readTexMarkup(line, font, parsed.fontNames, strings)
                                       : literalText(line, font));
    } catch (const Fault fault) {
      if (warner) warn(*warner, fault, line);
      // Later faults still warn but leave the code alone: with faults in the second and third
      // lines, the result is that of the second.
      if (parsed.result == 0) parsed.result = static_cast<int>(fault);
      // The `push_back` above added nothing when parsing threw, so this keeps one list for each
      // input line.
      parsed.lines.push_back(literalText(line, font));
    }
  }
  return parsed;
}

/// Counterclockwise as the reader sees it, while y grows downward.
class Rotation {
 public:
  explicit Rotation(double degrees) noexcept
      : cos_(std::cos(degrees * std::numbers::pi / 180)), sin_(std::sin(degrees * std::numbers::pi / 180)) {}

  // At 90 degrees, a point 10 along the line lands at x = 0, y = -10, which is straight up.
  double x(double along, double down) const noexcept { return along * cos_ + down * sin_; }
  double y(double along, double down) const noexcept { return down * cos_ - along * sin_; }

 private:
  double cos_;
  double sin_;
};

TexRect enclose(const BlockBounds& b, const Rotation& turn) {
  // The cosine of a right angle is not quite 0, which must not cost a row of pixels.
  constexpr double kNoise = 1e-6;
  const auto [left, right] =
      std::minmax({turn.x(b.left, b.top), turn.x(b.right, b.top), turn.x(b.left, b.bottom), turn.x(b.right, b.bottom)});
  const auto [top, bottom] =
      std::minmax({turn.y(b.left, b.top), turn.y(b.right, b.top), turn.y(b.left, b.bottom), turn.y(b.right, b.bottom)});
  // Rounds outward to whole pixels. At 90 degrees, a right edge that comes out as
  // 2.000000000000001 stays 2 instead of becoming 3.
  return {toCoordinate(std::floor(top + kNoise)), toCoordinate(std::floor(left + kNoise)),
          toCoordinate(std::ceil(bottom - kNoise)), toCoordinate(std::ceil(right - kNoise))};
}

/// An item of a package, with what it points to.
struct Piece : TexPackageTemplate {
  static void* operator new(std::size_t size) { return utMallocWithCheck(size); }
  static void operator delete(void* block) noexcept { utFree(block); }

  // The base's `text` and `font` point into these members, so a piece must stay at its address.
  std::u16string ownText;
  FontInfoTemplate ownFont;
};

/// Owns a package while it grows.
class PackageBuilder {
 public:
  PackageBuilder(const Rotation& turn, const TexReal_point3& anchor) noexcept : turn_(turn), anchor_(anchor) {}
  PackageBuilder(const PackageBuilder&) = delete;
  PackageBuilder& operator=(const PackageBuilder&) = delete;
  // Frees the pieces built so far when `add` throws. After `release` the list is null and there is
  // nothing to free.
  ~PackageBuilder() { ZQTexParserTemplate::DestroyZQTexPackage(first_); }

  void add(const Run& run) {
    auto* const piece = new Piece();
    *end_ = piece;
    // The piece is linked before it is filled, so that the destructor frees it if copying the text
    // or the font throws.
    end_ = &piece->next;

    piece->ownText = run.text;
    piece->text = piece->ownText.c_str();
    piece->x = toCoordinate(std::round(anchor_.x + turn_.x(run.x, run.y)));
    piece->y = toCoordinate(std::round(anchor_.y + turn_.y(run.x, run.y)));
    // The first piece finds no last font and so carries its own. Size counts too: in `x^2` at 10
    // points, the 2 is set at 7 points and needs a font of its own.
    if (std::exchange(lastFont_, run.style.font) != run.style.font) {
      piece->ownFont = run.style.font.info();
      piece->font = &piece->ownFont;
    }
    if (const auto& color = run.style.color) {
      piece->red = (*color)[0];
      piece->green = (*color)[1];
      piece->blue = (*color)[2];
      piece->hasColor = true;
    }
  }

  TexPackageTemplate* release() && noexcept { return std::exchange(first_, nullptr); }

 private:
  Rotation turn_;
  TexReal_point3 anchor_;
  std::optional<RunFont> lastFont_;
  TexPackageTemplate* first_ = nullptr;
  TexPackageTemplate** end_ = &first_;
};

}  // namespace

int ZQTexParserTemplate::ValidateStrings(const char16_t* const* lines, int count) const {
  return parse(lines, count, true, {}, *strings_, warner_).result;
}

int ZQTexParserTemplate::GetZQTexExtent(AbstractFontMetricsTemplate* metrics, const char16_t* const* lines, int count,
                                        bool interpret, const FontInfoTemplate* font, TexTextHorzAlign horizontal,
                                        TexTextVertAlign vertical, bool* malformed, double degrees,
                                        TexRect* extent) const {
  ParsedLines parsed = parse(lines, count, interpret, *font, *strings_, warner_);
  if (parsed.result != 0) *malformed = true;
  *extent = enclose(layOut(parsed.lines, {*metrics, *font, wholeWords_, horizontal, vertical}), Rotation(degrees));
  return parsed.result;
}

int ZQTexParserTemplate::CreateZQTexPackageForDrawing(const char16_t* const* lines, int count, bool interpret,
                                                      AbstractFontMetricsTemplate* metrics,
                                                      const FontInfoTemplate* font, TexTextHorzAlign horizontal,
                                                      TexTextVertAlign vertical, bool* malformed, double degrees,
                                                      const TexReal_point3* anchor,
                                                      TexPackageTemplate** package) const {
  ParsedLines parsed = parse(lines, count, interpret, *font, *strings_, warner_);
  if (parsed.result != 0) *malformed = true;
  // Called for the places that it writes to the runs. The bounds are not needed here.
  layOut(parsed.lines, {*metrics, *font, wholeWords_, horizontal, vertical});

  // `*package` is assigned only once each run has its piece, so an exception leaves it as it was.
  PackageBuilder builder(Rotation(degrees), *anchor);
  for (RunList& line : parsed.lines) forEachRun(line, [&](const Run& run) { builder.add(run); });
  *package = std::move(builder).release();
  return parsed.result;
}

// The list must come from `CreateZQTexPackageForDrawing`: its nodes are `Piece` objects, and the
// base has no virtual destructor that would free their strings. `next` is read before its piece is
// deleted.
void ZQTexParserTemplate::DestroyZQTexPackage(TexPackageTemplate* package) noexcept {
  while (package) delete static_cast<Piece*>(std::exchange(package, package->next));
}

}  // namespace zqtex
