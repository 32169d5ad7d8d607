#pragma once

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include <boost/exception/exception.hpp>

#include "host/export.hpp"
#include "host/foundation/BaseMsgID.hpp"

namespace foundation::core::except {

/// The root of the host's errors. Each carries Boost error information and keeps its class through a
/// boost::exception_ptr. It is no std::exception itself, so that a family can choose which standard one to be.
class GUI_HOST_API IException : public boost::exception_detail::clone_base, public boost::exception {
 public:
  /// A copy of the most derived class, which the caller owns.
  const IException* clone() const override = 0;
  /// Throws a copy of the most derived class.
  void rethrow() const override = 0;

  virtual const char* what() const noexcept = 0;
  virtual std::u16string convert_str(std::string_view text) const;
  virtual std::string convert_str(std::u16string_view text) const;
  /// The text to show to a person.
  virtual std::u16string ToUstringImpl() const;
};

/// A broken precondition: the programmer's fault, told in fixed English.
class GUI_HOST_API IInternalException : public IException, public std::exception {
 public:
  const char* what() const noexcept override = 0;
};

/// The end user's fault, with an identifier and a text from the catalog.
class GUI_HOST_API IUserException : public IException {
 public:
  std::u16string ToUstringImpl() const override;
  virtual std::string GetID() const = 0;
  virtual std::u16string GetUnicodeMessageTxt() const = 0;
};

/// A user error that keeps its descriptor and asks the catalog only when its text is wanted.
class GUI_HOST_API IMsgIDException : public IUserException {
 public:
  std::u16string GetUnicodeMessageTxt() const override;
  virtual const resource_core::BaseMsgID& getMsgID() const noexcept = 0;
  static std::string get_error_id(const resource_core::BaseMsgID& id);
};

/// Gives the exception class `Derived` its `clone` and `rethrow`.
template <class Derived, class Base>
class GUI_HOST_API Cloneable : public Base {
 public:
  const IException* clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    // A clone may go to another thread, so it must not share its error information.
    boost::exception_detail::copy_boost_exception(copy.get(), this);
    return copy.release();
  }
  [[noreturn]] void rethrow() const override { throw Derived(static_cast<const Derived&>(*this)); }

 protected:
  using Base::Base;
};

/// The error of the message `Key`, which can also be caught as the standard exception `StandardBase`.
template <class Key, class StandardBase = std::exception, class Reserved = void>
class GUI_HOST_API Exception final : public Cloneable<Exception<Key, StandardBase, Reserved>, IMsgIDException>,
                                     public StandardBase {
 public:
  explicit Exception(const resource_core::BaseMsgID& id, const StandardBase& base = StandardBase())
      : StandardBase(base), id_(id), errorId_(IMsgIDException::get_error_id(id)) {}

  /// The error identifier.
  const char* what() const noexcept override { return errorId_.c_str(); }
  std::string GetID() const override { return errorId_; }
  const resource_core::BaseMsgID& getMsgID() const noexcept override { return id_; }

 private:
  resource_core::BaseMsgID id_;
  std::string errorId_;
};

/// The host's allocators have run out of memory.
class GUI_HOST_API bad_alloc final : public Cloneable<bad_alloc, IException>, public std::bad_alloc {
 public:
  const char* what() const noexcept override;
};

}  // namespace foundation::core::except

namespace foundation::core::diag {

/// Ends the process, after saying on the standard error stream that `condition` should have held.
[[noreturn]] GUI_HOST_API void terminate(const char* condition) noexcept;

}  // namespace foundation::core::diag
