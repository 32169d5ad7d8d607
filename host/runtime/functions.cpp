#include "host/runtime/functions.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/array/errors.hpp"
#include "host/controls.hpp"
#include "host/runtime/mldivide.hpp"

namespace {

// Shared, so that a function keeps its state between calls and outlives being replaced while it runs.
using FunctionPtr = std::shared_ptr<const host::Function>;
using FunctionTable = std::map<std::string, FunctionPtr, std::less<>>;

/// What the interpreter knows with or without a session.
FunctionTable builtInFunctions() {
  return {{"mldivide", std::make_shared<const host::Function>(host::detail::mldivide)}};
}

std::mutex mutex;
FunctionTable functions = builtInFunctions();

}  // namespace

void inCallFcn(int outputCount, vxArray_tag** outputs, int inputCount, const vxArray_tag* const* inputs,
               const char* name) {
  const FunctionPtr function = host::detail::findFunction(name);
  if (!function) throw host::detail::undefinedFunctionError(name);
  host::detail::callFunction(*function, outputCount, outputs, {inputs, static_cast<std::size_t>(inputCount)});
}

namespace host::detail {

FunctionPtr findFunction(std::string_view name) {
  const std::lock_guard lock(mutex);
  const auto entry = functions.find(name);
  return entry != functions.end() ? entry->second : nullptr;
}

Error undefinedFunctionError(std::string_view name) {
  return {Error::kUndefinedFunction, "There is no function named '" + std::string(name) + "'."};
}

void callFunction(const Function& function, int outputCount, vxArray_tag** outputs, Inputs inputs) {
  std::vector<OwnedArray> results(static_cast<std::size_t>(outputCount));
  function(results, inputs);
  for (OwnedArray& result : results) *outputs++ = result.release();
}

// Here and below, what is replaced is destroyed after the lock is released: a function may hold anything.
void registerFunction(std::string name, Function function) {
  auto entry = std::make_shared<const Function>(std::move(function));
  const std::lock_guard lock(mutex);
  functions[std::move(name)].swap(entry);
}

void forgetRegisteredFunctions() {
  FunctionTable table = builtInFunctions();
  const std::lock_guard lock(mutex);
  functions.swap(table);
}

}  // namespace host::detail
