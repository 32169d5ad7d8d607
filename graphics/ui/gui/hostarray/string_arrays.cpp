/*
 * Converts between the host's arrays and C++ string lists. In one direction, each string becomes
 * one cell of a new column. In the other, a char array or nested cells are flattened into a list
 * of UTF-16 strings: a loop walks the cells with an explicit stack and passes each char array to a
 * helper, which appends its rows to the shared result.
 */
#include "gui/hostarray/string_arrays.hpp"

#include <memory>

#include "gui/hostarray/array_builders.hpp"
#include "host/array/array_memory.hpp"
#include "host/array/char_arrays.hpp"
#include "host/foundation/i18n.hpp"

namespace gui_objects {
namespace {

// Rows are separate allocations in a list that ends with a null pointer, so each row is freed
// before the list that leads to it.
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
  // The owner frees the rows even if `emplace_back` throws. A null list appends nothing.
  const std::unique_ptr<char16_t*, RowListDeleter> rows(vxCharMatrixToStrings_UTF16(chars));
  for (char16_t** row = rows.get(); row && *row; ++row) strings.emplace_back(*row);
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
  // A stack of its own, because cells may nest deeper than the call stack could follow.
  std::vector<const vxArray_tag*> pending{array};
  while (!pending.empty()) {
    const vxArray_tag* const next = pending.back();
    pending.pop_back();
    if (!next) continue;
    if (vxGetClassID(next) == vxClassID::Char) {
      appendRows(next, strings);
    } else if (vxGetClassID(next) == vxClassID::Cell && !vxIsEmpty(next)) {
      // Cells are pushed from last to first because the stack pops the newest one first: rows 0,
      // 1, 2 go on as 2, 1, 0 and come off in reading order.
      for (std::size_t row = vxGetM(next); row > 0; --row) pending.push_back(vxGetCell(next, row - 1));
    }
  }
  return strings;
}

UTF16String test::makeUTF16StringFromCharPtr(const char* text) { return UTF16String(fl::i18n::to_ustring(text)); }

}  // namespace gui_objects
