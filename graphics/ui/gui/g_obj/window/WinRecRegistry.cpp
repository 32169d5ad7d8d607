#include "gui/g_obj/window/WinRecRegistry.hpp"

#include "gui/g_obj/window/Immortal.hpp"

namespace gui_objects {

WinRecRegistry* WinRecRegistry::getInstance() noexcept {
  static Immortal<WinRecRegistry> registry;
  return &registry.value;
}

void WinRecRegistry::add(void* handle, WinRec_tag* window) { windows_.try_emplace(handle, window); }

WinRec_tag* WinRecRegistry::find(void* handle) const noexcept {
  const auto found = windows_.find(handle);
  return found != windows_.end() ? found->second : nullptr;
}

void WinRecRegistry::remove(void* handle) noexcept { windows_.erase(handle); }

}  // namespace gui_objects
