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

namespace {

// Shared, so that a function keeps its state between calls and outlives being replaced while it runs.
using FunctionPtr = std::shared_ptr<const host::Function>;
using FunctionTable = std::map<std::string, FunctionPtr, std::less<>>;

/// What the interpreter knows with or without a session.
FunctionTable builtInFunctions() { return {}; }

std::mutex mutex;
FunctionTable functions = builtInFunctions();

FunctionPtr lookUp(std::string_view name) {
  const std::lock_guard lock(mutex);
  const auto entry = functions.find(name);
  if (entry == functions.end()) {
    throw host::Error(host::Error::kUndefinedFunction, "There is no function named '" + std::string(name) + "'.");
  }
  return entry->second;
}

}  // namespace

void inCallFcn(int outputCount, vxArray_tag** outputs, int inputCount, const vxArray_tag* const* inputs,
               const char* name) {
  std::vector<host::OwnedArray> results(static_cast<std::size_t>(outputCount));
  (*lookUp(name))(results, {inputs, static_cast<std::size_t>(inputCount)});
  for (host::OwnedArray& result : results) *outputs++ = result.release();
}

namespace host::detail {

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
