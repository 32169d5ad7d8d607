#pragma once

#include "host/foundation/exceptions.hpp"
#include "host/runtime/data_dictionary.hpp"

namespace gui_objects {

/// The type through which a callback copies and destroys the arrays that it keeps.
inline const kxd::KXType& getVORLANArrayDataType() noexcept {
  const kxd::KXType* const type = kxd::KXTypeRepository::getType("VORLAN array", true);
  if (!type) foundation::core::diag::terminate("mdt != nullptr");
  return *type;
}

}  // namespace gui_objects
