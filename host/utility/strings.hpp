#pragma once

#include <cstdint>

#include "host/export.hpp"

// Narrow strings are UTF-8, every string ends with a NUL, and no function depends on the locale.

/// A copy to free with `utFree`. Null for null, and when memory is exhausted.
[[nodiscard]] GUI_HOST_API char* utStrdup(const char* text) noexcept;

/// Returns `destination`, which may overlap `source`.
GUI_HOST_API char* utStrcpy(char* destination, const char* source) noexcept;

/// Lowers the ASCII letters in place and returns `text`.
GUI_HOST_API char* utLowerCase(char* text) noexcept;

/// The first `character` that is not a byte of a longer sequence, or null. The closing NUL is never found.
GUI_HOST_API const char* utMultiByteStrChr(const char* text, char character) noexcept;

/// The first `unit`, or null. The closing NUL is never found.
GUI_HOST_API const char16_t* utf16_strchr(const char16_t* text, char16_t unit) noexcept;

/// True for Unicode's white space, except the spaces that forbid a break.
GUI_HOST_API bool zqu_isspace(char16_t unit) noexcept;

/// Converts the text up to its NUL or to `maxLength` units. The result of this and of `utf8_to_utf16` is freed with
/// `utFree`; both throw `foundation::core::except::bad_alloc`.
[[nodiscard]] GUI_HOST_API char* utf16_to_utf8(const char16_t* text, std::uint32_t maxLength);
[[nodiscard]] GUI_HOST_API char16_t* utf8_to_utf16(const char* text);
