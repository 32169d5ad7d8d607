#include "host/foundation/exceptions.hpp"

#include <cstdio>
#include <cstdlib>

#include "host/foundation/i18n.hpp"

namespace foundation::core::except {

std::u16string IException::convert_str(std::string_view text) const { return fl::i18n::to_ustring(text); }

std::string IException::convert_str(std::u16string_view text) const { return fl::i18n::to_string(text); }

std::u16string IException::ToUstringImpl() const { return convert_str(what()); }

std::u16string IUserException::ToUstringImpl() const { return GetUnicodeMessageTxt(); }

std::u16string IMsgIDException::GetUnicodeMessageTxt() const {
  return fl::i18n::MessageCatalog::get_message(getMsgID(), fl::i18n::ZqLocale::global());
}

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& id) { return buildErrorId(id); }

const char* bad_alloc::what() const noexcept { return "Out of memory"; }

}  // namespace foundation::core::except

void foundation::core::diag::terminate(const char* condition) noexcept {
  std::fprintf(stderr, "Fatal: the condition \"%s\" does not hold.\n", condition);
  std::abort();
}
