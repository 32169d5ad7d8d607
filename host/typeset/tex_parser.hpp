#pragma once

#include <cstdint>
#include <string>

#include "host/export.hpp"

/// The TeX subset of plot labels, set in the caller's own fonts. The host instantiates its templates for UTF-16 only,
/// so here they are plain classes.
///
/// It knows `^` and `_`, braces, the escapes `\\ \{ \} \^ \_`, Greek letters, mathematical signs and plain TeX's
/// letters by name, `\not` before a sign, plain TeX's operator names from `\arccos` to `\tanh`, which are upright, the
/// spaces `\,`, `\:`, `\;`, `\!`, `\quad` and `\qquad`, which are eighteenths of the font's size, `\ `, a space of the
/// font, `\bf`, `\it`, `\sl`, `\rm`, `\fontname{name}`, `\fontsize{points}`, `\color{name}` and `\color[rgb]{r,g,b}`. A
/// command's name takes in all the letters after it (write `\mu{}m`). Spaces are kept, except after `\bf`, `\it`,
/// `\sl`, `\rm` and `\not`. A change of font or colour lasts to the end of its group or line.
namespace zqtex {

enum class TexTextHorzAlign : std::int32_t { Left, Center, Right };
enum class TexTextVertAlign : std::int32_t { Top, Cap, Middle, Baseline, Bottom };
enum class TexFontWeight : std::int32_t { Light, Normal, Demi, Bold };
enum class TexFontAngle : std::int32_t { Normal, Italic, Oblique };

struct TexReal_point3 {
  double x;
  double y;
  double z;
};

/// In pixels, with y growing downward.
struct TexRect {
  std::int32_t top;
  std::int32_t left;
  std::int32_t bottom;
  std::int32_t right;
};

struct FontInfoTemplate {
  const char16_t* getName() const noexcept { return name.c_str(); }
  void setName(const char16_t* text) { name = text; }

  std::u16string name;
  double size = 10;  ///< In points.
  TexFontWeight weight = TexFontWeight::Normal;
  TexFontAngle angle = TexFontAngle::Normal;
};

/// One piece of text to draw, in a list of them.
struct TexPackageTemplate {
  const char16_t* text = nullptr;
  std::int32_t x = 0;  ///< The left end of the baseline, in pixels.
  std::int32_t y = 0;
  const FontInfoTemplate* font = nullptr;  ///< Null when the font is that of the piece before.
  double red = 0;
  double green = 0;
  double blue = 0;
  bool hasColor = false;
  TexPackageTemplate* next = nullptr;
};

/// How the parser measures. Lengths are in pixels, and those of the font that it set last.
class GUI_HOST_API AbstractFontMetricsTemplate {
 public:
  virtual ~AbstractFontMetricsTemplate() = default;

  virtual void setFontInfo(const FontInfoTemplate* info) = 0;
  virtual double pixelsPerPoint() = 0;
  virtual int ascent() = 0;
  virtual int descent() = 0;
  virtual int stringWidth(const std::u16string& text) = 0;
  /// No capital letter is taller.
  virtual int height() = 0;
  virtual int lineSpacing() = 0;
  /// Whether lines touch, instead of keeping the font's gap between them.
  virtual bool useTightLineSpacing() { return false; }
};

/// The caller's string functions.
class GUI_HOST_API TexStrUtilTemplate {
 public:
  virtual ~TexStrUtilTemplate() = default;

  /// The text to parse in place of a line.
  virtual const char16_t* passThrough(const char16_t* text) = 0;
  virtual const char16_t* findChar(const char16_t* text, char16_t unit) = 0;
  virtual bool isSpace(char16_t unit) = 0;
};

/// Is told of each malformed line.
class GUI_HOST_API WarnerTemplate {
 public:
  virtual ~WarnerTemplate() = default;

  virtual void warnBadNesting(const char16_t* line) = 0;
  virtual void warnUnknownCommand(const char16_t* line) = 0;
  virtual void warnBadArgument(const char16_t* line) = 0;
};

/// Lays out lines of markup. A malformed line is set as its literal text. Each int result is 0, or the non-zero code
/// of the first fault. What an adapter throws passes to the caller.
class GUI_HOST_API ZQTexParserTemplate {
 public:
  /// The adapters are not owned. `warner` is called only when `warn` is true.
  ZQTexParserTemplate(TexStrUtilTemplate* strings, WarnerTemplate* warner, bool warn) noexcept
      : strings_(strings), warner_(warn ? warner : nullptr) {}

  /// Whether a piece is measured at once, with its kerning, or as the sum of its characters (the default).
  void SetMeasureWholeWords(bool wholeWords) noexcept { wholeWords_ = wholeWords; }

  int ValidateStrings(const char16_t* const* lines, int count) const;

  /// The box around the lines when they are aligned on the origin and turned counterclockwise about it. Without
  /// `interpret` every line is literal text. `*malformed` is set when a line has a fault, and never cleared.
  int GetZQTexExtent(AbstractFontMetricsTemplate* metrics, const char16_t* const* lines, int count, bool interpret,
                     const FontInfoTemplate* font, TexTextHorzAlign horizontal, TexTextVertAlign vertical,
                     bool* malformed, double degrees, TexRect* extent) const;

  /// The same layout about `anchor`, as pieces that are each to be turned about their own origin. `*package` becomes
  /// null when there is nothing to draw.
  int CreateZQTexPackageForDrawing(const char16_t* const* lines, int count, bool interpret,
                                   AbstractFontMetricsTemplate* metrics, const FontInfoTemplate* font,
                                   TexTextHorzAlign horizontal, TexTextVertAlign vertical, bool* malformed,
                                   double degrees, const TexReal_point3* anchor, TexPackageTemplate** package) const;

  /// Null is ignored.
  static void DestroyZQTexPackage(TexPackageTemplate* package) noexcept;

 private:
  TexStrUtilTemplate* strings_;
  WarnerTemplate* warner_;
  bool wholeWords_ = false;
};

}  // namespace zqtex
