/*
 * Keeps a list of C strings in the host's utility allocator and converts it from and to delimited
 * text, char matrices, cell arrays and numeric vectors. Input is read either straight into the
 * list's own slots or into temporary lists whose string pointers are then moved over without
 * copying. Slots are made first, as nulls, and filled afterwards, so a half-filled list can still
 * be cleared. The array read last, or the list copied last, sets the format that toMatrix returns.
 * The free functions at the end wrap the class for callers that hold plain pointers and may pass
 * null.
 */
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

// Works as "no escape" because the scans stop at the terminator, so no character within a piece
// can equal it.
constexpr char kNoEscape = '\0';

/// The first delimiter of the piece that begins at `piece` that stands behind an even number of escapes, counted back
/// no further than `piece`; null when there is none.
const char* nsStrchr(const char* piece, char delimiter, char escape) noexcept {
  const char* found = utMultiByteStrChr(piece, delimiter);
  while (found) {
    const char* escapes = found;
    while (escapes != piece && escapes[-1] == escape) --escapes;
    // With a backslash as escape and a comma as delimiter, one backslash before the comma hides
    // it, but two are an escaped backslash and the comma ends the piece.
    if ((found - escapes) % 2 == 0) break;
    found = utMultiByteStrChr(found + 1, delimiter);
  }
  return found;
}

// One more than the delimiters that take effect, so empty text counts as one piece. Callers size
// their slots with this, so it must find the same ends as splitAtPos.
std::size_t countPieces(const char* text, char delimiter, char escape) noexcept {
  std::size_t count = 1;
  for (; const char* end = nsStrchr(text, delimiter, escape); text = end + 1) ++count;
  return count;
}

/// The first `length` characters of `text`, or all when it is shorter, without the escapes that take effect: those
/// before a delimiter or another escape among them. Null when memory is exhausted.
char* nsStrndup(const char* text, std::size_t length, char delimiter, char escape) noexcept {
  const std::string_view piece(text, std::find(text, text + length, '\0'));
  // Dropping escapes only shortens the text, so the piece's own size plus a terminator is enough.
  auto* const copy = static_cast<char*>(utMalloc(piece.size() + 1));
  if (!copy) return nullptr;
  char* next = copy;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    // Stepping over the escape copies the next character unseen, so two escapes in a row yield
    // one. An escape at the very end of the piece has nothing to act on and is kept.
    if (piece[i] == escape && i + 1 < piece.size() && (piece[i + 1] == delimiter || piece[i + 1] == escape)) ++i;
    *next++ = piece[i];
  }
  *next = '\0';
  return copy;
}

/// Null when memory is exhausted.
char* formatNumber(double value) noexcept {
  // Spelled out here because to_chars writes these values in lower case.
  if (isNaN(value)) return utStrdup("NaN");
  if (isInfinite(value)) return utStrdup(value < 0 ? "-Inf" : "Inf");
  constexpr int kSignificantDigits = 6;
  // Sized for the longest result of six significant digits. The buffer starts zeroed and its last
  // byte is withheld from to_chars, which writes no terminator itself. 1234567 becomes
  // "1.23457e+06".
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

  // Covers just the requested count, so unused entries of the small array stay out of sight.
  std::span<NStrings> all() noexcept { return {many_ ? many_.get() : few_.data(), count_}; }

 private:
  std::size_t count_;
  std::array<NStrings, 16> few_;
  std::unique_ptr<NStrings[]> many_;
};

}  // namespace

// Each constructor delegates first, so that the destructor frees what it has made if it then throws.

NStrings::NStrings(const NStrings& other) : NStrings() { deepCopy(&other); }

// A null pointer gives an empty list.
NStrings::NStrings(const NStrings* other) : NStrings() { deepCopy(other); }

NStrings::NStrings(unsigned int count, const char* const* strings) : NStrings() {
  setUsingArrayOfStrings(count, strings);
}

NStrings::NStrings(const char* text, char delimiter, char escape) : NStrings() {
  setUsingDelimitedString(text, delimiter, escape);
}

NStrings::NStrings(const vxArray_tag* array) : NStrings() { setUsingMatrix(array); }

NStrings::~NStrings() { clear(); }

NStrings& NStrings::operator=(const NStrings& other) {
  // Needed because deepCopy clears this list before reading the other, which would free the source
  // of a self-assignment.
  if (this != &other) deepCopy(&other);
  return *this;
}

// Compares the strings in order and ignores the output format.
bool NStrings::operator==(const NStrings& other) const noexcept {
  if (count_ != other.count_) return false;
  for (int i = 0; i < getNumStrings(); ++i) {
    if (std::strcmp((*this)[i], other[i]) != 0) return false;
  }
  return true;
}

// Leaves a zero count and a null array, so it can be called again. The output format stays as it
// was.
void NStrings::clear() noexcept {
  while (count_ > 0) utFree(strings_[--count_]);
  utFree(std::exchange(strings_, nullptr));
}

// The index is not checked and must name an existing slot. Null text is stored as an empty string.
void NStrings::setStringAt(int index, const char* text) {
  if (!text) text = "";
  char*& entry = strings_[index];
  const std::size_t length = std::strlen(text);
  if (entry && length < std::strlen(entry)) {
    // A shorter text reuses the block. It may be a tail of the entry itself, such as "llo" within
    // "hello", so the ranges can overlap.
    std::memmove(entry, text, length + 1);
  } else {
    // The duplicate is made before the old block is freed, so the text may still point into that
    // block.
    utFree(std::exchange(entry, checked(utStrdup(text))));
  }
}

// Splits each string again, without escapes: "a,b" and "c" with a comma become three strings,
// written from positions 0 and 2. The output format is kept.
void NStrings::applyDelimiter(char delimiter) {
  if (count_ == 0) return;
  std::size_t total = 0;
  for (int i = 0; i < getNumStrings(); ++i) total += countPieces(std::as_const(*this)[i], delimiter, kNoEscape);

  NStrings pieces;
  pieces.setNumStrings(total);
  std::size_t position = 0;
  for (int i = 0; i < getNumStrings(); ++i) {
    position = splitAtPos(pieces, position, std::as_const(*this)[i], delimiter, kNoEscape);
  }
  // The old strings leave with `pieces`.
  std::swap(count_, pieces.count_);
  std::swap(strings_, pieces.strings_);
}

char* NStrings::toString(char delimiter) const {
  // Counts the terminator and a delimiter for each string. The first string needs no delimiter, so
  // a list that is not empty leaves one byte spare.
  std::size_t size = 1;
  for (int i = 0; i < getNumStrings(); ++i) size += std::strlen((*this)[i]) + 1;

  host::UtPtr<char[]> text = host::allocateArray<char>(size);
  char* next = text.get();
  for (int i = 0; i < getNumStrings(); ++i) {
    if (i > 0) *next++ = delimiter;
    next = std::ranges::copy(std::string_view((*this)[i]), next).out;
  }
  *next = '\0';
  // The caller takes ownership of the block.
  return text.release();
}

vxArray_tag* NStrings::toMatrix() const {
  switch (format_) {
    case OutputFormat::CharMatrix:
      return toMatrixGuts(' ');
    case OutputFormat::CellArray:
      return toCellArray();
  }
  return nullptr;
}

vxArray_tag* NStrings::toCellArray() const {
  return createCellColumn(count_, [this](std::size_t i) { return vxCreateString((*this)[static_cast<int>(i)]); })
      .release();
}

// Lists made with new share the host's allocator with their strings, and the matching delete must
// therefore end in utFree.
void* NStrings::operator new(std::size_t size) { return utMallocWithCheck(size); }

void* NStrings::operator new[](std::size_t size) { return utMallocWithCheck(size); }

void NStrings::operator delete(void* block) noexcept { utFree(block); }

void NStrings::operator delete[](void* block) noexcept { utFree(block); }

void NStrings::deepCopy(const NStrings* other) {
  if (!other) {
    clear();
    return;
  }
  setUsingArrayOfStrings(other->count_, other->strings_);
  // Set last, so a copy that fails leaves the old format in place.
  format_ = other->format_;
}

// Expects an empty list, since the old array pointer is overwritten without being freed. The count
// is checked before allocating and stored afterwards, so a failure never leaves a count without
// slots.
void NStrings::setNumStrings(std::size_t count) {
  const std::int32_t checkedCount = checkedSizeToInt(count);
  if (count > 0) strings_ = host::allocateZeroedArray<char*>(count).release();
  count_ = checkedCount;
}

// Clears first, so the source must not be this list's own array. A null array still gives the
// requested number of slots, all null, and a null entry stays null.
void NStrings::setUsingArrayOfStrings(unsigned int count, const char* const* strings) {
  clear();
  setNumStrings(count);
  if (!strings) return;
  for (unsigned int i = 0; i < count; ++i) {
    if (strings[i]) strings_[i] = checked(utStrdup(strings[i]));
  }
}

// Appends to the list instead of replacing it: "a,b" added to a list holding "x" gives three
// strings. Null text changes nothing, while empty text adds one empty string.
void NStrings::setUsingDelimitedString(const char* text, char delimiter, char escape) {
  if (!text) return;
  NStrings pieces;
  pieces.setNumStrings(countPieces(text, delimiter, escape));
  splitAtPos(pieces, 0, text, delimiter, escape);
  mergeOntoEnd(pieces);
}

void NStrings::setUsingMatrix(const vxArray_tag* array) {
  if (!array) return;
  if (vxGetClassID(array) == vxClassID::Cell) {
    setUsingCellArray(array);
  } else if (vxGetClassID(array) == vxClassID::Char) {
    setUsingCharMatrix(array);
  } else if (vxIsNumeric(array)) {
    setUsingDoubleMatrix(array);
  } else {
    host::raiseError<VORLAN::gui::nstrings::setUsingMatrix::BadArguments>();
  }
}

// Reads each cell into a list of its own, because the total is known only after all are read, and
// then moves the strings over in cell order. Expects this list to be empty.
void NStrings::setUsingCellArray(const vxArray_tag* cells) {
  format_ = OutputFormat::CellArray;
  CellLists storage(checkedSizeToInt(vxGetElementCount(cells)));
  const std::span<NStrings> lists = storage.all();

  std::size_t total = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (const vxArray_tag* const cell = vxGetCell(cells, i)) {
      // Cells may not nest.
      if (vxGetClassID(cell) != vxClassID::Char && !vxIsNumeric(cell)) {
        host::raiseError<VORLAN::gui::nstrings::setUsingCellArray::BadArguments>();
      }
      lists[i].setUsingMatrix(cell);
    }
    // Each cell yields at least one string, so an empty cell keeps its place: cells holding 'ab',
    // [] and [1 2] give 1 + 1 + 2 = 4 strings.
    if (lists[i].count_ == 0) lists[i].setUsingArrayOfStrings(1, std::array{""}.data());
    total += lists[i].count_;
  }

  setNumStrings(total);
  std::size_t position = 0;
  for (NStrings& list : lists) position = mergeAtPos(position, list);
}

void NStrings::setUsingCharMatrix(const vxArray_tag* chars) {
  format_ = OutputFormat::CharMatrix;
  const std::int32_t rows = checkedSizeToInt(vxGetM(chars));
  if (rows == 1) {
    setNumStrings(1);
    strings_[0] = checked(vxCreateUTF8CStrFromArray(chars, utMalloc));
  } else if (rows > 1) {
    // The host is given the utility allocator, so clear can free the array and its strings. The
    // count follows only on success; until then clear finds no strings to free.
    strings_ = checked(vxCreateUTF8CStrArrayFromMatrix(chars, utMalloc, utFree));
    count_ = rows;
  }
}

void NStrings::setUsingDoubleMatrix(const vxArray_tag* numbers) {
  format_ = OutputFormat::CharMatrix;
  const std::int32_t rows = checkedSizeToInt(vxGetM(numbers));
  const std::int32_t columns = checkedSizeToInt(vxGetN(numbers));
  // Only a row or a column is read; a 2 × 3 matrix leaves the list empty without an error.
  if (rows != 1 && columns != 1) return;

  const DoubleView values(numbers);
  setNumStrings(vxGetElementCount(numbers));
  for (std::size_t i = 0; i < count_; ++i) strings_[i] = checked(formatNumber(values[i]));
}

// Passes a block through, or empties this list and raises the host's out-of-memory error when it
// is null. Clearing comes first because control does not return from the error.
template <class T>
T* NStrings::checked(T* block) {
  if (block) return block;
  clear();
  vxErrMsg(host::Error::kOutOfMemory);
}

std::size_t NStrings::mergeAtPos(std::size_t position, NStrings& other) noexcept {
  for (std::size_t i = 0; i < other.count_; ++i) {
    // The inner exchange takes the string away from its old list, so the clear below cannot free
    // it; the outer one frees whatever the slot held. The slots must already exist.
    utFree(std::exchange(strings_[position + i], std::exchange(other.strings_[i], nullptr)));
  }
  // Taken before the clear, which resets the count.
  const std::size_t end = position + other.count_;
  other.clear();
  return end;
}

void NStrings::mergeOntoEnd(NStrings& other) {
  if (other.count_ == 0) return;
  const std::size_t total = count_ + other.count_;
  // Checked before anything changes, so a total that is too large leaves both lists intact.
  const std::int32_t checkedTotal = checkedSizeToInt(total);
  // An overflowing size saturates and so asks for an impossible amount, instead of wrapping to a
  // small block that the copy would overrun.
  strings_ = static_cast<char**>(utReallocWithCheck(strings_, host::saturatingProduct(total, sizeof(char*))));
  std::copy_n(other.strings_, other.count_, strings_ + count_);
  // The strings now belong to this list, so clearing the other must free its array alone.
  std::fill_n(other.strings_, other.count_, nullptr);
  count_ = checkedTotal;
  other.clear();
}

// Fills the target from the given position and returns the position after the last piece. The
// target needs a slot for each piece that countPieces finds. When memory runs out, the list
// emptied is the one this is called on, not the target.
std::size_t NStrings::splitAtPos(NStrings& target, std::size_t position, const char* text, char delimiter,
                                 char escape) {
  for (;;) {
    const char* const end = nsStrchr(text, delimiter, escape);
    const std::size_t length = end ? static_cast<std::size_t>(end - text) : std::strlen(text);
    target.strings_[position++] = checked(nsStrndup(text, length, delimiter, escape));
    if (!end) return position;
    // This may reach the terminator, in which case the next round stores an empty last piece: "a,"
    // gives "a" and "".
    text = end + 1;
  }
}

vxArray_tag* NStrings::toMatrixGuts(char pad) const {
  if (count_ == 0) return vxCreateCharArray(2, std::array<std::size_t, 2>{0, 0}.data());
  vxArray_tag* const chars = vxCreateCharMatrixFromStrings(count_, strings_);
  if (pad == '\0') return chars;
  // Replaces the nulls that fill up shorter rows. Going through unsigned char keeps a pad above
  // 127 from being sign-extended into a different character.
  std::ranges::replace(dataOf<char16_t>(chars), u'\0', static_cast<char16_t>(static_cast<unsigned char>(pad)));
  return chars;
}

NStrings* Matrix_to_NStrings(const vxArray_tag* array) { return new NStrings(array); }

NStrings* copy_NStrings(const NStrings* list) { return new NStrings(list); }

// Uses only the first character of each set. Without a delimiter, text is split at newlines and
// the given escapes are ignored; that test comes first, so empty text then gives one empty string,
// whereas with a delimiter it gives an empty list.
NStrings* delimited_string_to_NStrings(const char* text, const char* delimiters, const char* escapes) {
  if (!delimiters || *delimiters == '\0') return new NStrings(text, '\n');
  if (!text || *text == '\0') return new NStrings;
  return new NStrings(text, *delimiters, escapes ? *escapes : kNoEscape);
}

void free_NStrings(NStrings* list) noexcept { delete list; }

vxArray_tag* NStrings_to_CellArray(const NStrings* list) {
  return list ? list->toCellArray() : vxCreateCellMatrix(0, 0);
}

// A null list still yields a newly allocated empty string, so the caller can free the result in
// the same way.
char* NStrings_to_string(const NStrings* list) { return list ? list->toString('\n') : NStrings().toString('\n'); }
