#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "gui/g_obj/callbacks/VCallback.hpp"
#include "gui/g_obj/callbacks/array_data_type.hpp"
#include "gui/g_obj/callbacks/distributor_glue.hpp"
#include "gui/g_obj/callbacks/error_services.hpp"
#include "gui/geometry/base/narrowing.hpp"
#include "gui/hostarray/AutoPtr.hpp"
#include "host/array/char_arrays.hpp"
#include "host/array/errors.hpp"
#include "host/foundation/i18n.hpp"
#include "host/runtime/features.hpp"
#include "host/runtime/interpreter.hpp"
#include "host/utility/console.hpp"
#include "host/utility/strings.hpp"

using gui_objects::ArrayPtr;
using Zelquor::Dispatcher::AnnotateWithBuiltinName;

namespace {

constexpr int kCallbackErrorMode = 1;

/// Replaces what a callback keeps of its last run, which its owner may read on another thread meanwhile.
template <class Member>
void keep(std::mutex& mutex, Member& member, Member value) {
  const std::lock_guard lock(mutex);
  member = std::move(value);
}

}  // namespace

bool VCallback::execute(vxArray_tag* source, vxArray_tag* event) const {
  const auto machine = machine_.lock();
  if (!machine || !isExecutable()) return false;
  // The run may well make the owner let go of this callback. So may a request that this thread serves while the run
  // waits for another machine, before that machine has begun it.
  referenceCount_.fetch_add(1, std::memory_order_relaxed);
  const std::unique_ptr<const VCallback> reference(this);

  const auto run = [&] { return executeImpl(source, event); };
  return cmddistributor::synchronousFunctorEvalDefaultStreams(machine, std::cref(run));
}

bool VCallback::executeImpl(vxArray_tag* source, vxArray_tag* event) const {
  const bool failed = text_ ? _execute(source, {}) : executeFunction(source, event);
  inPublishWSEvents();
  return failed;
}

bool VCallback::executeFunction(vxArray_tag* source, vxArray_tag* event) const {
  const ArrayPtr name(name_ ? vxCreateString(name_.get()) : nullptr);
  std::vector<vxArray_tag*> call{name ? name.get() : handle_.get(), source, event};
  std::vector<ArrayPtr> copies;
  for (const vxArray_tag* argument : extraArguments()) {
    copies.push_back(ArrayPtr(gui_objects::getVORLANArrayDataType().copyForCall(argument)));
    call.push_back(copies.back().get());
  }
  return _execute(source, call);
}

/// `call` is the function and all its arguments; empty for a text.
bool VCallback::_execute(vxArray_tag* source, std::span<vxArray_tag* const> call) const {
  {
    const std::lock_guard lock(keptMutex_);
    debugQuit_ = {};
    interrupt_ = {};
    exceptionID_.reset();
  }

  const ArrayPtr previousObject(getCallbackObject());
  const VStackWatermark watermark;
  bool failed = false;
  // No destructor restores the object, because the host's function for that may throw.
  try {
    failed = evaluateAndHandleErrors(source, call);
  } catch (...) {
    setCallbackObject(previousObject.get());
    throw;
  }
  setCallbackObject(previousObject.get());
  return failed;
}

bool VCallback::evaluateAndHandleErrors(vxArray_tag* source, std::span<vxArray_tag* const> call) const {
  try {
    evaluate(source, call);
    return false;
  } catch (const Zelquor::System::InterruptException& interrupt) {
    keep(keptMutex_, interrupt_, boost::current_exception());
    const utInterruptMode asInTheRun(utInterruptMode::On);
    Zelquor::VException::ProcessUnhandledInterrupt(interrupt);
    return true;
  } catch (Envelope& error) {
    handleLanguageError(error);
    return true;
  } catch (foundation::core::except::IUserException& error) {
    if (text_) AnnotateWithBuiltinName(error, fl::i18n::to_string(*text_));
    processException(Envelope(error, nullptr, false));
    return true;
  } catch (const Zelquor::qxe::DebugQuitException&) {
    keep(keptMutex_, debugQuit_, boost::current_exception());
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

void VCallback::evaluate(vxArray_tag* source, std::span<vxArray_tag* const> call) const {
  const matrix::arraylist_alloclist_errormode_guard errorMode(kCallbackErrorMode);
  const utInterruptMode interruptible(utInterruptMode::On);
  setCallbackObject(source);

  // No output is asked for, but the interpreter may give one all the same.
  vxArray_tag* output = nullptr;
  if (text_) {
    inLegacyEvalStringInVorlanWS(*text_, host::Workspace::Base, 0, &output, false, false);
  } else {
    inFullFevalFcn(0, &output, gui_objects::checkedSizeToInt(call.size()), call.data());
  }
  const ArrayPtr unwanted(output);
  ioFlush();
}

void VCallback::handleLanguageError(Envelope& error) const {
  if (text_ && !error.IsRaisedInFunction()) {
    AnnotateWithBuiltinName(error, fl::i18n::to_string(*text_));
    const ArrayPtr stack(Envelope::GetVorlanExecutionStackAsVxArray());
    processException(Envelope(error, stack.get(), false));
  } else {
    keep(keptMutex_, exceptionID_, host::UtPtr<char>(utStrdup(error.GetID().c_str())));
    processException(error);
  }
}

void VCallback::processException(const Envelope& envelope) const {
  vq::callbackservices::ErrorLoggingService::notify(envelope);
  if (!keepIfWanted(envelope) && svIsFeatureEnabled("SuppressVQCallbackErrors") == 0) {
    Zelquor::ErrorRecovery::ProcessUnhandledVException(envelope, u"");
  }
}

bool VCallback::keepIfWanted(const Envelope& envelope) const {
  const std::lock_guard lock(keptMutex_);
  if (!saved_.isWanted) return false;
  saved_.envelope = envelope;
  saved_.wasCaught = true;
  return true;
}
