#include "host/runtime/language_errors.hpp"

#include <cstddef>

#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include "host/array/char_arrays.hpp"
#include "host/array/containers.hpp"
#include "host/foundation/i18n.hpp"
#include "host/utility/console.hpp"

namespace Zelquor {
namespace {

using fl::i18n::to_string;
using foundation::core::except::IUserException;
using VException::VExceptionEnvelope;

using BuiltinName = boost::error_info<struct BuiltinNameTag, std::string>;

std::vector<std::string> namesIn(const vxArray_tag* stack) {
  std::vector<std::string> names(stack ? vxGetElementCount(stack) : 0);
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = to_string(host::textOf(vxGetCell(stack, i)));
  return names;
}

std::string builtinNameOf(const IUserException& error) {
  const std::string* const name = boost::get_error_info<BuiltinName>(error);
  return name ? *name : std::string();
}

}  // namespace

VExceptionEnvelope::VExceptionEnvelope(const VExceptionEnvelope& error, const vxArray_tag* stack, bool raisedInFunction)
    : id_(error.id_),
      message_(error.message_),
      stack_(namesIn(stack)),
      builtinName_(error.builtinName_),
      raisedInFunction_(raisedInFunction) {}

VExceptionEnvelope::VExceptionEnvelope(const IUserException& error, const vxArray_tag* stack, bool raisedInFunction)
    : id_(error.GetID()),
      message_(error.GetUnicodeMessageTxt()),
      stack_(namesIn(stack)),
      builtinName_(builtinNameOf(error)),
      raisedInFunction_(raisedInFunction) {}

void VException::ProcessUnhandledInterrupt(const System::InterruptException& interrupt) {
  utPrintf("%s.\n", interrupt.what());
}

const char* qxe::DebugQuitException::what() const noexcept { return "The debugger was quit"; }

void Dispatcher::AnnotateWithBuiltinName(VExceptionEnvelope& error, std::string_view name) {
  error.SetBuiltinName(name);
}

void Dispatcher::AnnotateWithBuiltinName(IUserException& error, std::string_view name) {
  error << BuiltinName(std::string(name));
}

void ErrorRecovery::ProcessUnhandledVException(const VExceptionEnvelope& error, std::u16string_view preface) {
  const std::string& name = error.GetBuiltinName();
  utPrintf("%sError%s%s: %s\n", to_string(preface).c_str(), name.empty() ? "" : " using ", name.c_str(),
           to_string(error.GetMessageText()).c_str());
}

}  // namespace Zelquor
