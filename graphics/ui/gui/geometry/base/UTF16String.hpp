#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace gui_objects {

/// Text in UTF-16, the encoding of the host's character arrays. The code units are not validated.
class UTF16String {
 public:
  UTF16String() = default;
  /// Copies up to the first 0 unit. `text` must not be null.
  explicit UTF16String(const char16_t* text) : text_(text) {}
  explicit UTF16String(std::u16string text) noexcept : text_(std::move(text)) {}

  /// Valid until the value changes.
  const char16_t* c_str() const noexcept { return text_.c_str(); }
  std::u16string to_ustring() const { return text_; }

  std::size_t length() const noexcept { return text_.size(); }
  std::size_t size() const noexcept { return text_.size(); }
  bool empty() const noexcept { return text_.empty(); }

  void swap(UTF16String& other) noexcept { text_.swap(other.text_); }

  bool operator==(const UTF16String& other) const = default;

  /// Shorter strings come first, so that most comparisons between keys read no text.
  bool operator<(const UTF16String& other) const noexcept {
    return size() != other.size() ? size() < other.size() : text_ < other.text_;
  }

 private:
  std::u16string text_;
};

}  // namespace gui_objects
