/*
 * Converts between UTF-8 or UTF-16 strings and char arrays, whose units are stored column by
 * column. Creation widens the text first and then sizes the array by its UTF-16 units. Reading
 * goes either through `textOf`, which views the units in storage order, or through `listRows`,
 * which gathers each row and copies it with the caller's allocator.
 */
#include "host/array/char_arrays.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/array/array_memory.hpp"
#include "host/foundation/i18n.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/terminated_copy.hpp"

using host::detail::terminatedCopy;

namespace {

bool isChar(const vxArray_tag* array) noexcept { return vxGetClassID(array) == vxClassID::Char; }

// Unchecked cast: callers first make sure that the array is of class Char.
char16_t* unitsOf(const vxArray_tag* array) noexcept { return static_cast<char16_t*>(vxGetData(array)); }

host::OwnedArray createCharMatrix(std::size_t rows, std::size_t columns) {
  return matrix::detail::do_create_numeric({rows, columns}, vxClassID::Char, vxComplexity::Real);
}

std::u16string rowOf(const vxArray_tag* array, std::size_t row) {
  const std::size_t rows = vxGetM(array);
  std::u16string text(vxGetN(array), u'\0');
  // Neighbours in a row lie `rows` units apart. A 2 × 3 matrix of "abc" and "xyz" is stored as
  // "axbycz", and row 1 reads units 1, 3 and 5.
  for (std::size_t column = 0; column < text.size(); ++column) text[column] = unitsOf(array)[row + column * rows];
  return text;
}

/// The rows, each as `encode` gives it, in a list that ends with a null.
template <class Char, class Encode>
Char** listRows(const vxArray_tag* array, host::Allocate allocate, host::Deallocate deallocate, Encode encode) {
  if (!isChar(array)) return nullptr;
  // Stops at the first null, so entries must be filled from the front without gaps.
  const auto freeList = [deallocate](Char** list) {
    for (Char** entry = list; *entry; ++entry) deallocate(*entry);
    deallocate(list);
  };
  const std::size_t rows = vxGetM(array);
  void* const block = allocate(host::saturatingProduct(rows + 1, sizeof(Char*)));
  if (!block) return nullptr;
  std::unique_ptr<Char*[], decltype(freeList)> list(static_cast<Char**>(block), freeList);
  // Must come before the first copy: if a later row fails or throws, `freeList` walks the list and
  // needs a null after the last finished string.
  std::fill_n(list.get(), rows + 1, nullptr);

  for (std::size_t row = 0; row < rows; ++row) {
    list[row] = terminatedCopy(encode(rowOf(array, row)), allocate);
    if (!list[row]) return nullptr;
  }
  // Only a complete list leaves the guard; each earlier exit frees what was made.
  return list.release();
}

}  // namespace

host::OwnedArray host::createCharRow(std::u16string_view text) {
  OwnedArray row = createCharMatrix(text.empty() ? 0 : 1, text.size());
  std::copy(text.begin(), text.end(), unitsOf(row.get()));
  return row;
}

std::u16string_view host::textOf(const vxArray_tag* array) noexcept {
  if (!isChar(array)) return {};
  return {unitsOf(array), vxGetElementCount(array)};
}

vxArray_tag* vxCreateCharArray(std::size_t dimensionCount, const std::size_t* dimensions) {
  return vxCreateNumericArray(dimensionCount, dimensions, vxClassID::Char, vxComplexity::Real);
}

vxArray_tag* vxCreateString(const char* text) {
  return host::createCharRow(fl::i18n::to_ustring(text ? text : "")).release();
}

vxArray_tag* vxCreateString_UTF16(const char16_t* text) { return host::createCharRow(text ? text : u"").release(); }

vxArray_tag* vxCreateCharMatrixFromStrings(std::size_t count, const char* const* strings) {
  std::vector<std::u16string> rows(count);
  std::size_t width = 0;
  for (std::size_t row = 0; row < count; ++row) {
    if (strings[row]) rows[row] = fl::i18n::to_ustring(strings[row]);
    // Measured after the conversion, because a character of several UTF-8 bytes can be a single
    // unit.
    width = std::max(width, rows[row].size());
  }

  host::OwnedArray array = createCharMatrix(count, width);
  char16_t* const units = unitsOf(array.get());
  for (std::size_t row = 0; row < count; ++row) {
    // Units past the end of a shorter string are not written and keep the NULs of the new matrix:
    // "ab" and "c" become 'a', 'c', 'b', NUL.
    for (std::size_t column = 0; column < rows[row].size(); ++column) units[row + column * count] = rows[row][column];
  }
  return array.release();
}

char* vxCreateUTF8CStrFromArray(const vxArray_tag* array, host::Allocate allocate) {
  return isChar(array) ? terminatedCopy(fl::i18n::to_string(host::textOf(array)), allocate) : nullptr;
}

char** vxCreateUTF8CStrArrayFromMatrix(const vxArray_tag* array, host::Allocate allocate, host::Deallocate deallocate) {
  return listRows<char>(array, allocate, deallocate, fl::i18n::to_string);
}

char16_t** vxCharMatrixToStrings_UTF16(const vxArray_tag* array) {
  // `vxMallocEx` throws where other allocators answer null, so exhausted memory leaves here as an
  // exception, after the guard has freed the partial list.
  return listRows<char16_t>(array, vxMallocEx, vxFreeEx, [](std::u16string row) { return row; });
}
