#pragma once

#include <exception>
#include <string>
#include <utility>

#include "host/export.hpp"
#include "host/foundation/exceptions.hpp"
#include "host/foundation/message_ids.hpp"

namespace host {

/// An error that the host knows by a number, not by a message ID.
class GUI_HOST_API Error final
    : public foundation::core::except::Cloneable<Error, foundation::core::except::IUserException>,
      public std::exception {
 public:
  static constexpr int kUndefinedFunction = 1;
  static constexpr int kNotConvertible = 2;
  static constexpr int kBadArguments = 3;
  static constexpr int kOutOfMemory = 17;

  Error(int number, std::string text) : number_(number), text_(std::move(text)) {}

  int number() const noexcept { return number_; }
  const char* what() const noexcept override { return text_.c_str(); }
  /// "VORLAN:error" and the number.
  std::string GetID() const override;
  std::u16string GetUnicodeMessageTxt() const override;

 private:
  int number_;
  std::string text_;
};

struct Warning {
  /// Such as "VORLAN:gui:handle:OutOfUniqueHandles".
  std::string id;
  std::string text;
};

/// The calling thread's mode: that of the innermost `matrix::arraylist_alloclist_errormode_guard`, or 0.
GUI_HOST_API int arrayErrorMode() noexcept;

}  // namespace host

/// Throws the `host::Error` of that number.
[[noreturn]] GUI_HOST_API void vxErrMsg(int number);

/// Shows the catalog's sentence for `id` as a warning, on the standard error stream, and returns.
GUI_HOST_API void vxWarningMsgId(const resource_core::BaseMsgID& id);

namespace matrix {

/// Sets the calling thread's error mode for a scope. The embedded host throws its errors in every mode, and has no
/// lists of arrays and blocks to clean up after one: their owners do that.
class GUI_HOST_API arraylist_alloclist_errormode_guard {
 public:
  explicit arraylist_alloclist_errormode_guard(int errorMode) noexcept;
  ~arraylist_alloclist_errormode_guard();
  arraylist_alloclist_errormode_guard(const arraylist_alloclist_errormode_guard&) = delete;
  arraylist_alloclist_errormode_guard& operator=(const arraylist_alloclist_errormode_guard&) = delete;

 private:
  int previousMode_;
};

namespace detail {

/// Raises a host error, which in the embedded host is to throw a copy of `error`, in its own class.
[[noreturn]] GUI_HOST_API void do_legacy_vx_error(const foundation::core::except::IException& error);

}  // namespace detail
}  // namespace matrix

namespace host {

/// Raises the message `Key`, without arguments, as a host error.
template <class Key>
[[noreturn]] void raiseError() {
  matrix::detail::do_legacy_vx_error(foundation::core::except::Exception<Key>(resource_core::makeMsgID<Key>()));
}

}  // namespace host
