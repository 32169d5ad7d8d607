// The input is a delimiter, an escape and a text. Splitting must undo joining, with escapes and without.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/require.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "gui/hostarray/NStrings.hpp"
#include "host/utility/memory.hpp"

using fuzz::require;

namespace {

// Puts the escape before each delimiter or escape within an entry. With a comma and a backslash,
// the entries "a,b" and "c" become "a\,b,c".
std::string joinEscaped(const NStrings& list, char delimiter, char escape) {
  std::string text;
  for (int i = 0; i < list.getNumStrings(); ++i) {
    if (i > 0) text += delimiter;
    for (const char c : std::string_view(list[i])) {
      if (c == delimiter || c == escape) text += escape;
      text += c;
    }
  }
  return text;
}

/// Any other byte could become part of a longer character.
bool isAscii(unsigned char c) { return c > 0 && c < 0x80; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto delimiter = static_cast<char>(data[0]);
  const auto escape = static_cast<char>(data[1]);
  const std::string text(data + 2, std::find(data + 2, data + size, 0));

  const NStrings plain(text.c_str(), delimiter);
  require(host::UtPtr<char>(plain.toString(delimiter)).get() == text);

  // A C string cannot contain its terminator, so this list starts unsplit, and `applyDelimiter`
  // has to do all the splitting.
  NStrings whole(text.c_str(), '\0');
  whole.applyDelimiter(delimiter);
  require(whole == plain);

  const NStrings escaped(text.c_str(), delimiter, escape);
  // An escape can keep a delimiter from splitting but can never add a split.
  require(escaped.getNumStrings() <= plain.getNumStrings());
  // If the two were the same character, an escaped one could not be told from a separator.
  if (isAscii(delimiter) && isAscii(escape) && delimiter != escape) {
    require(NStrings(joinEscaped(escaped, delimiter, escape).c_str(), delimiter, escape) == escaped);
  }

  const gui_objects::ArrayPtr cells(escaped.toCellArray());
  // Only the number of entries is compared after the way through the cell array, not their text.
  require(NStrings(cells.get()).getNumStrings() == escaped.getNumStrings());
  return 0;
}
