#include "host/array/errors.hpp"

#include <cstdio>

#include "host/controls.hpp"
#include "host/foundation/i18n.hpp"

host::detail::Capture<host::Warning> host::detail::warningCapture;

namespace {

thread_local int currentErrorMode = 0;

}  // namespace

std::string host::Error::GetID() const { return "VORLAN:error" + std::to_string(number_); }

std::u16string host::Error::GetUnicodeMessageTxt() const { return fl::i18n::to_ustring(text_); }

int host::arrayErrorMode() noexcept { return currentErrorMode; }

void vxErrMsg(int number) {
  if (number == host::Error::kOutOfMemory) throw host::Error(number, "Out of memory.");
  throw host::Error(number, "Host error " + std::to_string(number) + ".");
}

void vxWarningMsgId(const resource_core::BaseMsgID& id) {
  using namespace fl::i18n;
  const host::Warning warning{.id = resource_core::buildErrorId(id),
                              .text = to_string(MessageCatalog::get_message(id, ZqLocale::global()))};
  if (!host::detail::warningCapture.keep(warning)) std::fprintf(stderr, "Warning: %s\n", warning.text.c_str());
}

namespace matrix {

arraylist_alloclist_errormode_guard::arraylist_alloclist_errormode_guard(int errorMode) noexcept
    : previousMode_(std::exchange(currentErrorMode, errorMode)) {}

arraylist_alloclist_errormode_guard::~arraylist_alloclist_errormode_guard() { currentErrorMode = previousMode_; }

void detail::do_legacy_vx_error(const foundation::core::except::IException& error) {
  error.rethrow();
  // A virtual function cannot promise not to return.
  std::terminate();
}

}  // namespace matrix
