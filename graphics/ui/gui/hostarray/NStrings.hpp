#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/export.hpp"

struct vxArray_tag;

/// The list of narrow strings in which the host's older graphics code passes labels and menu items.
/// An entry may be null, and every operation reads it as the empty string.
///
/// All its memory is the host utility allocator's. When a string cannot be copied, the list is emptied and the host
/// error "out of memory" is raised; any other block that cannot be had throws the allocator's `bad_alloc`.
class GUI_API NStrings {
 public:
  /// The kind of array that `toMatrix` makes.
  enum class OutputFormat : std::int32_t { CharMatrix, CellArray };

  NStrings() noexcept = default;
  NStrings(const NStrings& other);

  /// A copy; empty for null.
  explicit NStrings(const NStrings* other);

  /// Copies of `count` strings, or as many null entries when `strings` is null.
  NStrings(unsigned int count, const char* const* strings);

  /// The pieces of `text` between its delimiters, empty ones included; none for null. Before a delimiter or another
  /// `escape`, an `escape` makes that an ordinary character and is dropped. Anywhere else it stays.
  NStrings(const char* text, char delimiter, char escape = '\0');

  /// The rows of a char array, or the real parts of a numeric vector as "%g" writes them in the C locale, with "Inf",
  /// "-Inf" and "NaN". Any other numeric array and null give none. A cell array of these gives the strings of each cell
  /// in turn, at least one, and the format `CellArray`. Other classes raise the host error "BadArguments".
  explicit NStrings(const vxArray_tag* array);

  ~NStrings();

  NStrings& operator=(const NStrings& other);

  /// The formats are not compared.
  bool operator==(const NStrings& other) const noexcept;

  /// The entry itself, which is null or a string that the list will give to `utFree`. No index is checked.
  char*& operator[](int index) noexcept { return strings_[index]; }
  /// Never null.
  const char* operator[](int index) const noexcept { return strings_[index] ? strings_[index] : ""; }

  int getNumStrings() const noexcept { return static_cast<int>(count_); }
  OutputFormat getFormat() const noexcept { return format_; }
  void setFormat(OutputFormat format) noexcept { format_ = format; }

  /// Keeps the format.
  void clear() noexcept;

  /// A shorter text is written over the string that is there. `text` may point into that string, or be null.
  void setStringAt(int index, const char* text);

  /// Replaces each string by its pieces between delimiters.
  void applyDelimiter(char delimiter);

  /// The strings with `delimiter` between them. The caller frees the result with `utFree`.
  [[nodiscard]] char* toString(char delimiter) const;

  /// A new array in the list's format: rows padded with blanks, or `toCellArray()`. Null for an unknown format.
  [[nodiscard]] vxArray_tag* toMatrix() const;

  /// A new cell column.
  [[nodiscard]] vxArray_tag* toCellArray() const;

  static void* operator new(std::size_t size);
  static void* operator new[](std::size_t size);
  static void operator delete(void* block) noexcept;
  static void operator delete[](void* block) noexcept;

 private:
  /// Empties the list, then takes copies of the strings and the format of `other`, if there is one.
  void deepCopy(const NStrings* other);
  /// Gives a list that has no entries `count` null ones.
  void setNumStrings(std::size_t count);
  /// Empties the list, then takes copies of `count` strings, or as many null entries.
  void setUsingArrayOfStrings(unsigned int count, const char* const* strings);

  // These fill a list that is empty.
  void setUsingDelimitedString(const char* text, char delimiter, char escape);
  void setUsingMatrix(const vxArray_tag* array);
  void setUsingCellArray(const vxArray_tag* cells);
  void setUsingCharMatrix(const vxArray_tag* chars);
  void setUsingDoubleMatrix(const vxArray_tag* numbers);

  /// Moves the strings of `other` into the entries from `position` on, freeing what these held, and empties `other`.
  /// Returns the position after them. The entries must be there.
  std::size_t mergeAtPos(std::size_t position, NStrings& other) noexcept;
  /// Moves the strings of `other` behind those of this list, and empties `other`. When the entries cannot be had,
  /// both lists stay as they were.
  void mergeOntoEnd(NStrings& other);

  /// Returns what an unchecked allocator has made, and deals with its failure when that is null.
  template <class T>
  T* checked(T* block);

  /// Puts the pieces of `text` into the entries of `target` from `position` on, and returns the position after them.
  /// A piece that cannot be copied empties this list.
  std::size_t splitAtPos(NStrings& target, std::size_t position, const char* text, char delimiter, char escape);

  /// One row for each string, with `pad` in place of each NUL that fills a row out, unless `pad` is NUL itself.
  vxArray_tag* toMatrixGuts(char pad) const;

  std::uint32_t count_ = 0;
  char** strings_ = nullptr;
  OutputFormat format_ = OutputFormat::CharMatrix;
};

// A list that one of these functions makes is ended by `free_NStrings` or `delete`.

[[nodiscard]] GUI_API NStrings* Matrix_to_NStrings(const vxArray_tag* array);

/// Null gives an empty list.
[[nodiscard]] GUI_API NStrings* copy_NStrings(const NStrings* list);

/// Splits `text` at the first of `delimiters`, with the first of `escapes` if there is one; the empty text then gives
/// no strings. Without delimiters it splits at line feeds, escapes nothing, and the empty text gives one string.
[[nodiscard]] GUI_API NStrings* delimited_string_to_NStrings(const char* text, const char* delimiters,
                                                             const char* escapes);

/// Null is ignored.
GUI_API void free_NStrings(NStrings* list) noexcept;

/// Null gives a 0 × 0 cell array.
[[nodiscard]] GUI_API vxArray_tag* NStrings_to_CellArray(const NStrings* list);

/// The strings as lines, to be freed with `utFree`. Null gives the empty string.
[[nodiscard]] GUI_API char* NStrings_to_string(const NStrings* list);
