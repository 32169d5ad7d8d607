#include "host/runtime/interpreter.hpp"

#include <atomic>
#include <string>
#include <vector>

#include "host/array/char_arrays.hpp"
#include "host/array/containers.hpp"
#include "host/array/function_handles.hpp"
#include "host/controls.hpp"
#include "host/foundation/i18n.hpp"
#include "host/runtime/language_errors.hpp"

using Zelquor::VException::VExceptionEnvelope;

std::atomic<bool> host::detail::interpreterTerminated = false;
std::atomic<std::size_t> host::detail::workspacePublications = 0;

namespace {

/// The outermost function first.
thread_local std::vector<std::string> executionStack;

void call(std::u16string_view text, int outputCount, vxArray_tag** outputs, host::Inputs inputs) {
  utInterruptState::ThrowIfInterruptPending();
  const std::string name = fl::i18n::to_string(text);
  const auto function = host::detail::findFunction(name);
  if (!function) throw VExceptionEnvelope(host::detail::undefinedFunctionError(name), nullptr, false);

  const std::size_t depth = executionStack.size();
  executionStack.push_back(name);
  host::detail::callFunction(*function, outputCount, outputs, inputs);
  executionStack.resize(depth);
}

std::u16string nameOf(const vxArray_tag* function) {
  const vxFunctionHandle* const handle = vxGetFunctionHandle(function);
  return handle ? vxFunctionHandleToUString(handle) : std::u16string(host::textOf(function));
}

}  // namespace

void inLegacyEvalStringInVorlanWS(std::u16string_view text, host::Workspace, int outputCount, vxArray_tag** outputs,
                                  bool, bool) {
  call(text, outputCount, outputs, {});
}

void inFullFevalFcn(int outputCount, vxArray_tag** outputs, int inputCount, const vxArray_tag* const* inputs) {
  call(nameOf(inputs[0]), outputCount, outputs, {inputs + 1, inputs + inputCount});
}

void inPublishWSEvents() noexcept { ++host::detail::workspacePublications; }

bool inIsTerminated() noexcept { return host::detail::interpreterTerminated; }

VStackWatermark::VStackWatermark() noexcept : depth_(executionStack.size()) {}

VStackWatermark::~VStackWatermark() { executionStack.resize(depth_); }

vxArray_tag* VExceptionEnvelope::GetVorlanExecutionStackAsVxArray() {
  host::OwnedArray names(vxCreateCellMatrix(executionStack.size(), 1));
  std::size_t row = executionStack.size();
  for (const std::string& name : executionStack) vxSetCell(names.get(), --row, vxCreateString(name.c_str()));
  return names.release();
}
