#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gui/export.hpp"
#include "gui/geometry/base/UTF16String.hpp"

struct vxArray_tag;

namespace gui_objects {

/// A new `count` × 1 cell array of the strings, each up to its first NUL. The caller owns it.
[[nodiscard]] GUI_API vxArray_tag* createCellArrayFromStrings(const std::string* strings, std::size_t count);
[[nodiscard]] GUI_API vxArray_tag* createCellArrayFromStrings(const UTF16String* strings, std::size_t count);

/// The rows of a char array with their padding, or one empty string when it has no elements. A cell array gives the
/// strings of its cells, depth first, but only those of its first column. Null and other classes give none.
GUI_API std::vector<UTF16String> createUTF16StringsFromArray(const vxArray_tag* array);

namespace test {

/// `text` is UTF-8 and must not be null.
GUI_API UTF16String makeUTF16StringFromCharPtr(const char* text);

}  // namespace test
}  // namespace gui_objects
