/*
 * Copies, searches and converts strings that end with a NUL. Results in new memory go through
 * terminatedCopy, with an allocator that answers null for utStrdup and one that throws for the
 * conversions. The narrow search steps over whole UTF-8 sequences, so it cannot match inside a
 * character.
 */
#include "host/utility/strings.hpp"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "host/foundation/i18n.hpp"
#include "host/utility/memory.hpp"
#include "host/utility/terminated_copy.hpp"

using host::detail::terminatedCopy;

namespace {

/// The bytes of the character at `text`. A byte that starts no complete sequence is a character by itself.
int sequenceLength(const char* text) noexcept {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0xC0 || lead >= 0xF8) return 1;
  // A lead byte of 0xE2 gives 2 + 1 + 0 = 3 bytes, and 0xF0 gives 4.
  const int length = 2 + int{lead >= 0xE0} + int{lead >= 0xF0};
  // Stops at the first byte that continues nothing. The NUL is such a byte, so a sequence cut
  // short is not read past its end.
  for (int i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

char* utStrdup(const char* text) noexcept { return text ? terminatedCopy(std::string_view(text), utMalloc) : nullptr; }

char* utStrcpy(char* destination, const char* source) noexcept {
  // The length is taken before a byte moves, and memmove allows the overlap.
  return static_cast<char*>(std::memmove(destination, source, std::strlen(source) + 1));
}

char* utLowerCase(char* text) noexcept {
  for (char* c = text; *c != '\0'; ++c) {
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
  }
  return text;
}

const char* utMultiByteStrChr(const char* text, char character) noexcept {
  while (*text != '\0') {
    const int length = sequenceLength(text);
    if (length == 1 && *text == character) return text;
    text += length;
  }
  return nullptr;
}

const char16_t* utf16_strchr(const char16_t* text, char16_t unit) noexcept {
  for (; *text != u'\0'; ++text) {
    if (*text == unit) return text;
  }
  return nullptr;
}

bool zqu_isspace(char16_t unit) noexcept {
  constexpr std::u16string_view kSpaces =
      u" \t\n\v\f\r\x85\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2008\u2009\u200A\u2028\u2029\u205F\u3000";
  return kSpaces.find(unit) != std::u16string_view::npos;
}

char* utf16_to_utf8(const char16_t* text, std::uint32_t maxLength) {
  // The limit is tested first, so text of maxLength units needs no NUL.
  std::size_t length = 0;
  while (length < maxLength && text[length] != u'\0') ++length;
  return terminatedCopy(fl::i18n::to_string({text, length}), utMallocWithCheck);
}

char16_t* utf8_to_utf16(const char* text) { return terminatedCopy(fl::i18n::to_ustring(text), utMallocWithCheck); }
