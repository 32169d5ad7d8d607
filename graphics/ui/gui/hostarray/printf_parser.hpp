#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/export.hpp"

namespace gui_objects::printf_parser {

// The callbacks take plain integers, and these enumerations name their values.

enum ConversionCode : std::int32_t {
  kFixed,            ///< f
  kScientific,       ///< e
  kInteger,          ///< d and i
  kGeneral,          ///< g
  kUpperFixed,       ///< F
  kUpperScientific,  ///< E
  kUpperGeneral      ///< G
};

enum Flag : std::uint32_t {
  kLeftJustify = 1,     ///< -
  kAlwaysSign = 2,      ///< +
  kBlankForPlus = 4,    ///< A blank.
  kAlternateForm = 8,   ///< #
  kPadWithZeros = 16,   ///< 0
  kGroupThousands = 32  ///< ,
};

enum ErrorCode : std::int32_t {
  kLonePercent,            ///< The text ends right after the "%".
  kUnfinishedConversion,   ///< It ends later in the conversion.
  kUnsupportedConversion,  ///< One of C's other conversions, such as "%s".
  kStarNotSupported,       ///< "*" stands for the width or the precision.
  kTooManyDigits,          ///< The width or the precision has more than six.
  kUnknownConversion
};

/// The width or precision of a conversion that gives none.
inline constexpr std::int32_t kNotGiven = -1;

/// Hears the pieces of a format in order. The pointers point into the caller's text.
class GUI_API PrintfParserCallbacks {
 public:
  PrintfParserCallbacks() = default;
  PrintfParserCallbacks(const PrintfParserCallbacks&) = default;
  PrintfParserCallbacks& operator=(const PrintfParserCallbacks&) = default;
  virtual ~PrintfParserCallbacks();

  /// A run of plain characters, never an empty one.
  virtual void onText(const char16_t* start, std::size_t length) = 0;

  /// A control character, the value of an escape, or the "%" of "%%".
  virtual void onCharacter(std::uint32_t code) = 0;

  /// A `ConversionCode` with its `Flag` bits. A length modifier is not reported.
  virtual void onConversion(std::int32_t code, std::uint32_t flags, std::int32_t precision, std::int32_t width) = 0;

  /// An `ErrorCode` for the conversion from the "%" at `start` to just before `position`. No call follows it.
  virtual void onError(std::int32_t code, const char16_t* start, const char16_t* position) = 0;
};

/// Reads a format of `length` units, which needs no terminator. Returns its end, or the position of the error.
///
/// A backslash and "x" begin a hexadecimal code of any length, which wraps at 32 bits. A backslash and one of "abfnrtv"
/// give no callback at all, so the escape "\n" is no line feed. Before any other character it stands for that one.
GUI_API const char16_t* parse(const char16_t* format, std::size_t length, PrintfParserCallbacks& callbacks);

}  // namespace gui_objects::printf_parser
