#pragma once

namespace gui_objects {

/// A static `T` that is never destroyed, so that the destructors of other statics may still use it. Unlike one from
/// `new`, it goes with the library when that is unloaded, though what it has allocated stays.
template <class T>
union Immortal {
  Immortal() : value() {}
  ~Immortal() {}

  T value;
};

}  // namespace gui_objects
