#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "gui/hostarray/convert_from_string_utils.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/strings.hpp"

namespace gui_objects::convert_from_string_utils {
namespace {

/// One way to write a part. Its first character selects it, and as much of the rest as follows is taken along.
struct Spelling {
  std::string_view text;
  std::string_view code;
};

constexpr Spelling kBlack{"black", "k"};
constexpr Spelling kShortWhite{"w", "w"};

constexpr Spelling kColors[] = {{"blue", "b"},    {"cyan", "c"}, {"green", "g"}, {"k", "k"},
                                {"magenta", "m"}, {"red", "r"},  {"white", "w"}, {"yellow", "y"}};

constexpr Spelling kMarkers[] = {{"*", "*"}, {"+", "+"},      {".", "."},       {"<", "<"},         {">", ">"},
                                 {"^", "^"}, {"_", "_"},      {"o", "o"},       {"v", "v"},         {"x", "x"},
                                 {"|", "|"}, {"square", "s"}, {"diamond", "d"}, {"pentagram", "p"}, {"hexagram", "h"}};

/// The longer ones come first, because a style is only taken whole.
constexpr Spelling kLineStyles[] = {{"--", "--"}, {"-.", "-."}, {"-", "-"}, {":", ":"}};

const Spelling* findByFirstCharacter(std::span<const Spelling> spellings, std::string_view text) noexcept {
  const auto found = std::ranges::find(spellings, text.front(), [](const Spelling& s) { return s.text.front(); });
  return found == spellings.end() ? nullptr : &*found;
}

const Spelling* findLineStyle(std::string_view text) noexcept {
  const Spelling* found =
      std::ranges::find_if(kLineStyles, [&](const Spelling& s) { return text.starts_with(s.text); });
  return found == std::end(kLineStyles) ? nullptr : found;
}

/// The third character tells "black" from "blue", and "white" from "w" with the marker "h".
const Spelling* findColor(std::string_view text, bool hasMarker) noexcept {
  const char third = text.size() > 2 ? text[2] : '\0';
  if (text.front() == 'b' && third == 'a') return &kBlack;
  if (text.front() == 'w' && third != 'i' && !hasMarker) return &kShortWhite;
  return findByFirstCharacter(kColors, text);
}

/// Takes `spelling` from the text and stores its code. False when there is none, or the part already has one.
bool take(const Spelling* spelling, std::string_view& text, std::string& part) {
  if (!spelling || !part.empty()) return false;
  part = spelling->code;
  text.remove_prefix(std::ranges::mismatch(text, spelling->text).in1 - text.begin());
  return true;
}

host::UtPtr<char[]> lowerCaseCopy(const char* text) {
  host::UtPtr<char[]> copy = host::allocateArray<char>(std::strlen(text) + 1);
  utLowerCase(utStrcpy(copy.get(), text));
  return copy;
}

}  // namespace

bool stringToColorMarkerLineStyle(const char* text, std::string& color, std::string& lineStyle, std::string& marker) {
  const host::UtPtr<char[]> lowerCase = lowerCaseCopy(text);
  color.clear();
  lineStyle.clear();
  marker.clear();

  std::string_view rest = lowerCase.get();
  while (!rest.empty()) {
    // No character can begin two kinds of part, so one that is refused as its own kind is refused by all.
    if (rest.front() == ' ') {
      rest.remove_prefix(1);
    } else if (!take(findColor(rest, !marker.empty()), rest, color) && !take(findLineStyle(rest), rest, lineStyle) &&
               !take(findByFirstCharacter(kMarkers, rest), rest, marker)) {
      return false;
    }
  }
  return true;
}

}  // namespace gui_objects::convert_from_string_utils
