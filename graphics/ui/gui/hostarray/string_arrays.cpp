#include "gui/hostarray/string_arrays.hpp"

#include <memory>

#include "gui/hostarray/array_builders.hpp"
#include "host/array/array_memory.hpp"
#include "host/array/char_arrays.hpp"
#include "host/foundation/i18n.hpp"

namespace gui_objects {
namespace {

struct RowListDeleter {
  void operator()(char16_t** rows) const noexcept {
    for (char16_t** row = rows; *row; ++row) vxFreeEx(*row);
    vxFreeEx(rows);
  }
};

void appendRows(const vxArray_tag* chars, std::vector<UTF16String>& strings) {
  if (vxIsEmpty(chars)) {
    strings.emplace_back();
    return;
  }
  const std::unique_ptr<char16_t*, RowListDeleter> rows(vxCharMatrixToStrings_UTF16(chars));
  for (char16_t** row = rows.get(); row && *row; ++row) strings.emplace_back(*row);
}

void appendStrings(const vxArray_tag* array, std::vector<UTF16String>& strings) {
  if (!array) return;
  if (vxGetClassID(array) == vxClassID::Char) {
    appendRows(array, strings);
  } else if (vxGetClassID(array) == vxClassID::Cell && !vxIsEmpty(array)) {
    for (std::size_t row = 0; row < vxGetM(array); ++row) appendStrings(vxGetCell(array, row), strings);
  }
}

}  // namespace

vxArray_tag* createCellArrayFromStrings(const std::string* strings, std::size_t count) {
  return createCellColumn(count, [&](std::size_t i) { return vxCreateString(strings[i].c_str()); }).release();
}

vxArray_tag* createCellArrayFromStrings(const UTF16String* strings, std::size_t count) {
  return createCellColumn(count, [&](std::size_t i) { return vxCreateString_UTF16(strings[i].c_str()); }).release();
}

std::vector<UTF16String> createUTF16StringsFromArray(const vxArray_tag* array) {
  std::vector<UTF16String> strings;
  appendStrings(array, strings);
  return strings;
}

UTF16String test::makeUTF16StringFromCharPtr(const char* text) { return UTF16String(fl::i18n::to_ustring(text)); }

}  // namespace gui_objects
