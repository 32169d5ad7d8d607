#include "gui/hostarray/NStrings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <utility>

#include "gui/geometry/base/narrowing.hpp"
#include "gui/geometry/base/numeric.hpp"
#include "gui/hostarray/DoubleView.hpp"
#include "gui/hostarray/array_builders.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/errors.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/strings.hpp"

using namespace gui_objects;

namespace {

constexpr char kNoEscape = '\0';

/// The first delimiter of `piece` that stands behind an even number of escapes; null when there is none.
const char* findDelimiter(const char* piece, char delimiter, char escape) noexcept {
  const char* found = utMultiByteStrChr(piece, delimiter);
  while (found) {
    const char* escapes = found;
    while (escapes != piece && escapes[-1] == escape) --escapes;
    if ((found - escapes) % 2 == 0) break;
    found = utMultiByteStrChr(found + 1, delimiter);
  }
  return found;
}

std::size_t countPieces(const char* text, char delimiter, char escape) noexcept {
  std::size_t count = 1;
  for (; const char* end = findDelimiter(text, delimiter, escape); text = end + 1) ++count;
  return count;
}

/// `piece` without the escapes that take effect. Null when memory is exhausted.
char* copyUnescaped(std::string_view piece, char delimiter, char escape) noexcept {
  auto* const copy = static_cast<char*>(utMalloc(piece.size() + 1));
  if (!copy) return nullptr;
  char* next = copy;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == escape && i + 1 < piece.size() && (piece[i + 1] == delimiter || piece[i + 1] == escape)) ++i;
    *next++ = piece[i];
  }
  *next = '\0';
  return copy;
}

/// Null when memory is exhausted.
char* formatNumber(double value) noexcept {
  if (isNaN(value)) return utStrdup("NaN");
  if (isInfinite(value)) return utStrdup(value < 0 ? "-Inf" : "Inf");
  constexpr int kSignificantDigits = 6;
  char text[sizeof "-1.23456e-308"]{};
  std::to_chars(text, std::end(text) - 1, value, std::chars_format::general, kSignificantDigits);
  return utStrdup(text);
}

/// An empty list for each cell of a cell array. A few of them need no allocation.
class CellLists {
 public:
  explicit CellLists(std::size_t count) : count_(count) {
    if (count <= few_.size()) return;
    try {
      many_ = std::make_unique<NStrings[]>(count);
    } catch (const std::bad_alloc&) {
      host::raiseError<component_VORLAN::component_gui::catalog_nstrings::key_AllocationFailed>();
    }
  }

  std::span<NStrings> all() noexcept { return {many_ ? many_.get() : few_.data(), count_}; }

 private:
  std::size_t count_;
  std::array<NStrings, 16> few_;
  std::unique_ptr<NStrings[]> many_;
};

}  // namespace

// Each constructor delegates first, so that the destructor frees what it has made if it then throws.

NStrings::NStrings(const NStrings& other) : NStrings(&other) {}

NStrings::NStrings(const NStrings* other) : NStrings() {
  if (other) *this = *other;
}

NStrings::NStrings(unsigned int count, const char* const* strings) : NStrings() {
  setUsingArrayOfStrings(count, strings);
}

NStrings::NStrings(const char* text, char delimiter, char escape) : NStrings() {
  if (!text) return;
  setNumStrings(countPieces(text, delimiter, escape));
  splitAtPos(0, text, delimiter, escape);
}

NStrings::NStrings(const vxArray_tag* array) : NStrings() {
  if (!array) return;
  if (vxGetClassID(array) == vxClassID::Cell) {
    setUsingCellArray(array);
  } else if (!setUsingPlainArray(array)) {
    host::raiseError<VORLAN::gui::nstrings::setUsingMatrix::BadArguments>();
  }
}

NStrings::~NStrings() { clear(); }

NStrings& NStrings::operator=(const NStrings& other) {
  if (this == &other) return *this;
  clear();
  setUsingArrayOfStrings(other.count_, other.strings_);
  format_ = other.format_;
  return *this;
}

bool NStrings::operator==(const NStrings& other) const noexcept {
  if (count_ != other.count_) return false;
  for (int i = 0; i < getNumStrings(); ++i) {
    if (std::strcmp((*this)[i], other[i]) != 0) return false;
  }
  return true;
}

void NStrings::clear() noexcept {
  while (count_ > 0) utFree(strings_[--count_]);
  utFree(std::exchange(strings_, nullptr));
}

void NStrings::setStringAt(int index, const char* text) {
  if (!text) text = "";
  char*& entry = strings_[index];
  const std::size_t length = std::strlen(text);
  if (entry && length < std::strlen(entry)) {
    std::memmove(entry, text, length + 1);
  } else {
    utFree(std::exchange(entry, checked(utStrdup(text))));
  }
}

void NStrings::applyDelimiter(char delimiter) {
  std::size_t total = 0;
  for (int i = 0; i < getNumStrings(); ++i) total += countPieces(std::as_const(*this)[i], delimiter, kNoEscape);

  // The new entries are allocated before the strings leave this list, so that a failure here loses none.
  NStrings unsplit;
  unsplit.setNumStrings(total);
  std::swap(count_, unsplit.count_);
  std::swap(strings_, unsplit.strings_);

  std::size_t position = 0;
  for (int i = 0; i < unsplit.getNumStrings(); ++i) {
    position = splitAtPos(position, std::as_const(unsplit)[i], delimiter, kNoEscape);
  }
}

char* NStrings::toString(char delimiter) const {
  std::size_t size = 1;
  for (int i = 0; i < getNumStrings(); ++i) size += std::strlen((*this)[i]) + 1;

  host::UtPtr<char[]> text = host::allocateArray<char>(size);
  char* next = text.get();
  for (int i = 0; i < getNumStrings(); ++i) {
    if (i > 0) *next++ = delimiter;
    next = std::ranges::copy(std::string_view((*this)[i]), next).out;
  }
  *next = '\0';
  return text.release();
}

vxArray_tag* NStrings::toMatrix() const {
  switch (format_) {
    case OutputFormat::CharMatrix:
      return toCharMatrix();
    case OutputFormat::CellArray:
      return toCellArray();
  }
  return nullptr;
}

vxArray_tag* NStrings::toCellArray() const {
  return createCellColumn(count_, [this](std::size_t i) { return vxCreateString((*this)[static_cast<int>(i)]); })
      .release();
}

void* NStrings::operator new(std::size_t size) { return utMallocWithCheck(size); }

void* NStrings::operator new[](std::size_t size) { return utMallocWithCheck(size); }

void NStrings::operator delete(void* block) noexcept { utFree(block); }

void NStrings::operator delete[](void* block) noexcept { utFree(block); }

void NStrings::setNumStrings(std::size_t count) {
  const std::int32_t checkedCount = checkedSizeToInt(count);
  if (count > 0) strings_ = host::allocateZeroedArray<char*>(count).release();
  count_ = checkedCount;
}

void NStrings::setUsingArrayOfStrings(unsigned int count, const char* const* strings) {
  setNumStrings(count);
  if (!strings) return;
  for (unsigned int i = 0; i < count; ++i) {
    if (strings[i]) strings_[i] = checked(utStrdup(strings[i]));
  }
}

void NStrings::setUsingCellArray(const vxArray_tag* cells) {
  format_ = OutputFormat::CellArray;
  CellLists storage(checkedSizeToInt(vxGetElementCount(cells)));
  const std::span<NStrings> lists = storage.all();

  std::size_t total = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const vxArray_tag* const cell = vxGetCell(cells, i);
    if (cell && !lists[i].setUsingPlainArray(cell)) {
      host::raiseError<VORLAN::gui::nstrings::setUsingCellArray::BadArguments>();
    }
    if (lists[i].count_ == 0) lists[i].setUsingArrayOfStrings(1, std::array{""}.data());
    total += lists[i].count_;
  }

  setNumStrings(total);
  char** next = strings_;
  for (NStrings& list : lists) next = std::swap_ranges(list.strings_, list.strings_ + list.count_, next);
}

bool NStrings::setUsingPlainArray(const vxArray_tag* array) {
  if (vxGetClassID(array) == vxClassID::Char) {
    setUsingCharMatrix(array);
  } else if (vxIsNumeric(array)) {
    setUsingDoubleMatrix(array);
  } else {
    return false;
  }
  return true;
}

void NStrings::setUsingCharMatrix(const vxArray_tag* chars) {
  const std::int32_t rows = checkedSizeToInt(vxGetM(chars));
  if (rows == 1) {
    setNumStrings(1);
    strings_[0] = checked(vxCreateUTF8CStrFromArray(chars, utMalloc));
  } else if (rows > 1) {
    strings_ = checked(vxCreateUTF8CStrArrayFromMatrix(chars, utMalloc, utFree));
    count_ = rows;
  }
}

void NStrings::setUsingDoubleMatrix(const vxArray_tag* numbers) {
  const std::int32_t rows = checkedSizeToInt(vxGetM(numbers));
  const std::int32_t columns = checkedSizeToInt(vxGetN(numbers));
  if (rows != 1 && columns != 1) return;

  const DoubleView values(numbers);
  setNumStrings(vxGetElementCount(numbers));
  for (std::size_t i = 0; i < count_; ++i) strings_[i] = checked(formatNumber(values[i]));
}

template <class T>
T* NStrings::checked(T* block) {
  if (block) return block;
  clear();
  vxErrMsg(host::Error::kOutOfMemory);
}

std::size_t NStrings::splitAtPos(std::size_t position, const char* text, char delimiter, char escape) {
  for (; const char* end = findDelimiter(text, delimiter, escape); text = end + 1) {
    strings_[position++] = checked(copyUnescaped({text, end}, delimiter, escape));
  }
  strings_[position++] = checked(copyUnescaped(text, delimiter, escape));
  return position;
}

vxArray_tag* NStrings::toCharMatrix() const {
  if (count_ == 0) return vxCreateCharArray(2, std::array<std::size_t, 2>{0, 0}.data());
  vxArray_tag* const chars = vxCreateCharMatrixFromStrings(count_, strings_);
  std::ranges::replace(dataOf<char16_t>(chars), u'\0', u' ');
  return chars;
}

NStrings* Matrix_to_NStrings(const vxArray_tag* array) { return new NStrings(array); }

NStrings* copy_NStrings(const NStrings* list) { return new NStrings(list); }

NStrings* delimited_string_to_NStrings(const char* text, const char* delimiters, const char* escapes) {
  if (!delimiters || *delimiters == '\0') return new NStrings(text, '\n');
  if (!text || *text == '\0') return new NStrings;
  return new NStrings(text, *delimiters, escapes ? *escapes : kNoEscape);
}

void free_NStrings(NStrings* list) noexcept { delete list; }

vxArray_tag* NStrings_to_CellArray(const NStrings* list) {
  return list ? list->toCellArray() : vxCreateCellMatrix(0, 0);
}

char* NStrings_to_string(const NStrings* list) { return list ? list->toString('\n') : NStrings().toString('\n'); }
