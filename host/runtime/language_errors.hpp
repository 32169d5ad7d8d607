#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/array/vxArray.hpp"
#include "host/export.hpp"
#include "host/foundation/exceptions.hpp"
#include "host/utility/interrupts.hpp"

namespace Zelquor {

namespace VException {

/// An error of the host language. It is thrown as it is, and copies share nothing.
class GUI_HOST_API VExceptionEnvelope {
 public:
  /// No error: every text is empty.
  VExceptionEnvelope() = default;
  VExceptionEnvelope(std::string id, std::u16string message, bool raisedInFunction = false)
      : id_(std::move(id)), message_(std::move(message)), raisedInFunction_(raisedInFunction) {}

  /// `error` at the place `stack`, which is null or comes from `GetVorlanExecutionStackAsVxArray`.
  VExceptionEnvelope(const VExceptionEnvelope& error, const vxArray_tag* stack, bool raisedInFunction);
  VExceptionEnvelope(const foundation::core::except::IUserException& error, const vxArray_tag* stack,
                     bool raisedInFunction);

  /// The names of the functions that are running on the calling thread, the innermost first, as a new cell column.
  [[nodiscard]] static vxArray_tag* GetVorlanExecutionStackAsVxArray();

  const std::string& GetID() const noexcept { return id_; }
  const std::u16string& GetMessageText() const noexcept { return message_; }
  const std::vector<std::string>& GetStack() const noexcept { return stack_; }

  /// What the user called to get the error; empty when nobody has said.
  const std::string& GetBuiltinName() const noexcept { return builtinName_; }
  void SetBuiltinName(std::string_view name) { builtinName_ = name; }

  /// True when it comes from inside a function of the language, and so needs no telling where it happened.
  bool IsRaisedInFunction() const noexcept { return raisedInFunction_; }

 private:
  std::string id_;
  std::u16string message_;
  std::vector<std::string> stack_;
  std::string builtinName_;
  bool raisedInFunction_ = false;
};

/// Tells the user, on the console, that an interrupt has stopped something.
GUI_HOST_API void ProcessUnhandledInterrupt(const System::InterruptException& interrupt);

}  // namespace VException

namespace qxe {

/// The user has left the debugger, and whatever was running ends without an error.
class GUI_HOST_API DebugQuitException final
    : public foundation::core::except::Cloneable<DebugQuitException, foundation::core::except::IException> {
 public:
  const char* what() const noexcept override;
};

}  // namespace qxe

namespace Dispatcher {

/// Notes in an error what the user called to get it. An envelope made from the error keeps the note.
GUI_HOST_API void AnnotateWithBuiltinName(VException::VExceptionEnvelope& error, std::string_view name);
GUI_HOST_API void AnnotateWithBuiltinName(foundation::core::except::IUserException& error, std::string_view name);

}  // namespace Dispatcher

namespace ErrorRecovery {

/// Shows an error that nobody has caught on the console, after `preface`.
GUI_HOST_API void ProcessUnhandledVException(const VException::VExceptionEnvelope& error, std::u16string_view preface);

}  // namespace ErrorRecovery
}  // namespace Zelquor
