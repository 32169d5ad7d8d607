#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/export.hpp"

/// Singletons that live as long as a scope: the process (or its session), or one virtual machine.
namespace foundation::usm {

using ID = std::size_t;
using Owner = std::unique_ptr<void, void (*)(void*)>;

/// The singletons of one scope. Any thread may use it.
class GUI_HOST_API Context {
 public:
  Context() = default;
  ~Context() { clear(); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  void* find(ID id, const std::type_info& type) const;

  /// The singleton that stays registered. When there was one already, `candidate` is destroyed.
  void* findOrInsert(ID id, const std::type_info& type, Owner candidate);

  /// Destroys the singletons, the newest first. Their destructors may use the context.
  void clear() noexcept;

 private:
  struct Entry {
    ID id;
    const std::type_info* type;
    Owner object;
  };

  void* findLocked(ID id, const std::type_info& type) const noexcept;

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

namespace scope {

struct GUI_HOST_API Process {
  static Context* context() noexcept;
};

struct GUI_HOST_API Vrt {
  /// That of the machine active on the calling thread, or null.
  static Context* context() noexcept;
};

}  // namespace scope

/// Makes `machine` the calling thread's `scope::Vrt` for a scope.
class GUI_HOST_API MachineActivation {
 public:
  explicit MachineActivation(Context& machine) noexcept;
  ~MachineActivation();
  MachineActivation(const MachineActivation&) = delete;
  MachineActivation& operator=(const MachineActivation&) = delete;

 private:
  Context* previous_;
};

/// The registry as seen from the calling thread, for `scope::Process` or `scope::Vrt`.
template <class Scope>
class GUI_HOST_API Detail {
 public:
  /// A key that has not been given out before.
  static ID getNextID() noexcept;
  static bool isRequiredContextActive() noexcept;
  /// Null when there is no such singleton or no active context.
  static void* find(ID id, const std::type_info& type);
  /// Throws std::logic_error when there is no active context.
  static void* findOrInsert(ID id, const std::type_info& type, Owner candidate);
};

extern template class Detail<scope::Process>;
extern template class Detail<scope::Vrt>;

/// The one `T` of a scope. Its key belongs to the shared library that names it, so name each from one library only.
template <class T, class Scope>
class Singleton {
 public:
  /// Null before the first `instance`.
  static T* find() { return static_cast<T*>(Detail<Scope>::find(id(), typeid(T))); }

  /// Makes it on first use. Threads that race may each make one, and all but the first are destroyed again.
  static T& instance() {
    if (T* const existing = find()) return *existing;
    Owner candidate(new T(), [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(Detail<Scope>::findOrInsert(id(), typeid(T), std::move(candidate)));
  }

 private:
  static ID id() noexcept {
    static const ID key = Detail<Scope>::getNextID();
    return key;
  }
};

}  // namespace foundation::usm
