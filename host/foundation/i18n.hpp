#pragma once

#include <string>
#include <string_view>

#include "host/export.hpp"

namespace resource_core {
class BaseMsgID;
}

namespace fl::i18n {

/// UTF-16 to UTF-8. Unpaired surrogates are dropped.
GUI_HOST_API std::string to_string(std::u16string_view text);

/// UTF-8 to UTF-16. Malformed sequences are dropped.
GUI_HOST_API std::u16string to_ustring(std::string_view text);

/// The language of messages. The embedded host speaks English only.
class ZqLocale {
 public:
  static constexpr ZqLocale global() noexcept { return {}; }
};

class GUI_HOST_API MessageCatalog {
 public:
  /// The sentence for `id` with its arguments filled in, or its error identifier when the catalog has none.
  static std::u16string get_message(const resource_core::BaseMsgID& id, const ZqLocale& locale);
};

}  // namespace fl::i18n
