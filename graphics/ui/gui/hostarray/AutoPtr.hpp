#pragma once

#include <cstddef>
#include <utility>

#include "host/array/vxArray.hpp"

namespace gui_objects {

/// The sole owner of a `T`, which it releases with `Dtor::destroy`.
template <class T, class Dtor>
class AutoPtr {
 public:
  constexpr AutoPtr() noexcept = default;
  constexpr AutoPtr(std::nullptr_t) noexcept {}
  explicit constexpr AutoPtr(T* pointer) noexcept : pointer_(pointer) {}
  constexpr AutoPtr(AutoPtr&& other) noexcept : pointer_(other.release()) {}
  ~AutoPtr() { reset(); }

  AutoPtr& operator=(AutoPtr&& other) noexcept {
    reset(other.release());
    return *this;
  }

  /// Destroys what it held, unless that is `pointer` itself.
  AutoPtr& reset(T* pointer = nullptr) noexcept {
    T* const previous = std::exchange(pointer_, pointer);
    if (previous && previous != pointer) Dtor::destroy(previous);
    return *this;
  }

  [[nodiscard]] constexpr T* release() noexcept { return std::exchange(pointer_, nullptr); }
  constexpr T* get() const noexcept { return pointer_; }
  explicit constexpr operator bool() const noexcept { return pointer_ != nullptr; }

 private:
  T* pointer_ = nullptr;
};

class VxArrayDtor {
 public:
  /// Null is ignored.
  static void destroy(vxArray_tag* array) noexcept {
    if (array) matrix::destroyArray(array);
  }
};

/// Owns a host array that the library has made.
using ArrayPtr = AutoPtr<vxArray_tag, VxArrayDtor>;

}  // namespace gui_objects
