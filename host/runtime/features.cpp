#include "host/runtime/features.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "host/controls.hpp"

namespace {

struct Feature {
  int value = 0;
  bool registered = false;
  void (*onSet)(int) = nullptr;
};

// Never held while a feature's owner is called, which may well ask for a feature.
std::mutex mutex;
std::map<std::string, Feature, std::less<>> features;

}  // namespace

void svRegisterFeature(const char* name, int initialValue, void (*onSet)(int)) {
  std::unique_lock lock(mutex);
  const auto [entry, isNew] = features.try_emplace(name);
  Feature& feature = entry->second;
  const int value = isNew ? initialValue : feature.value;
  feature = {.value = value, .registered = true, .onSet = onSet};
  lock.unlock();
  if (!isNew && onSet) onSet(value);
}

int svIsFeatureEnabled(const char* name) {
  const std::lock_guard lock(mutex);
  const auto entry = features.find(name);
  return entry != features.end() ? entry->second.value : 0;
}

namespace host::detail {

void setFeature(std::string_view name, int value) {
  std::unique_lock lock(mutex);
  Feature& feature = features[std::string(name)];
  feature.value = value;
  const auto onSet = feature.onSet;
  lock.unlock();
  if (onSet) onSet(value);
}

void forgetUnregisteredFeatures() {
  const std::lock_guard lock(mutex);
  std::erase_if(features, [](const auto& entry) { return !entry.second.registered; });
}

}  // namespace host::detail
