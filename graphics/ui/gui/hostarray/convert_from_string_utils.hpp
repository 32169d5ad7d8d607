#pragma once

#include <cstddef>
#include <string>

#include "gui/export.hpp"
#include "gui/geometry/shapes/BoundingVolume.hpp"
#include "gui/geometry/shapes/Matrix4x4d.hpp"
#include "gui/geometry/shapes/Point.hpp"
#include "host/array/class_id.hpp"

struct vxArray_tag;

/// The values of properties, from the text in which an end user gives them.
///
/// The parsers of numbers drop blanks, tabs and brackets, matched or not, from both ends of the text. Blanks, tabs and
/// commas separate values, and ";" separates rows. A value is what `strtod` reads in the C locale, whatever the locale
/// of the process. The rest of its word is ignored, so that "2abc" is 2.
namespace gui_objects::convert_from_string_utils {

/// The text is null or empty, holds a word that is no number, or has too few or too many values or rows.
class GUI_API ParseException{};

struct MxN {
  std::size_t m;  ///< Rows.
  std::size_t n;  ///< Columns.
};

/// These four know no rows: a ";" is part of a word.
GUI_API double parse_double_scalar(const char* text);
GUI_API Point2d parse_1x2_double(const char* text);
GUI_API Point3d parse_1x3_double(const char* text);
GUI_API Point4d parse_1x4_double(const char* text);

/// The box between two corners in either order. Only the first ";" separates rows.
GUI_API BoundingVolume parse_2x3_double(const char* text);

GUI_API Matrix4x4d parse_4x4_double(const char* text);

/// A new `m` × `n` array, which the caller owns. Rows without any character do not count. An integer is truncated
/// toward zero and held within its class's range, NaN becoming 0. A class that is not numeric throws ParseException.
[[nodiscard]] GUI_API vxArray_tag* parse_mxn(std::size_t m, std::size_t n, vxClassID classID, const char* text);
[[nodiscard]] GUI_API vxArray_tag* parse_mxn_double(std::size_t m, std::size_t n, const char* text);
[[nodiscard]] GUI_API vxArray_tag* parse_mxn_float(std::size_t m, std::size_t n, const char* text);

/// Counts the rows of a text that begins with "[" and ends with "]", and the values of its first row, without reading
/// them. A line feed also ends a row, unless a ";" has just done so. A later row of another length throws
/// ParseException only if a row separator directly follows its last value.
GUI_API MxN parse_array_dimensions(const char* text);

/// The words between braces, apostrophes and blanks; apostrophes do not group them. One word gives a new char row and
/// several give a new cell column, which the caller owns. No words and null give null.
[[nodiscard]] GUI_API vxArray_tag* parse_strings(const char* text);

/// Splits a line specification such as "r--o" or "Square black:" into the short codes of its parts. They may come in
/// any order and letter case, a long name may be cut short, and a part that is not given is left empty. Returns false
/// at an unknown character or a part given twice, with the parts before it set. `text` must not be null.
GUI_API bool stringToColorMarkerLineStyle(const char* text, std::string& color, std::string& lineStyle,
                                          std::string& marker);

}  // namespace gui_objects::convert_from_string_utils
