#pragma once

#include <map>

#include "gui/export.hpp"

struct WinRec_tag;

namespace gui_objects {

template <class T>
union Immortal;

/// Finds a window record by the platform's own handle of the window. It owns no record and is not locked.
class GUI_API WinRecRegistry {
 public:
  WinRecRegistry(const WinRecRegistry&) = delete;
  WinRecRegistry& operator=(const WinRecRegistry&) = delete;

  static WinRecRegistry* getInstance() noexcept;

  /// A handle that is already known keeps its window.
  void add(void* handle, WinRec_tag* window);
  /// Null for an unknown handle.
  WinRec_tag* find(void* handle) const noexcept;
  void remove(void* handle) noexcept;

 private:
  friend Immortal<WinRecRegistry>;

  WinRecRegistry() = default;
  ~WinRecRegistry() = default;

  std::map<void*, WinRec_tag*> windows_;
};

}  // namespace gui_objects
