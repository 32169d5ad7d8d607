#pragma once

#include <functional>

#include "gui/export.hpp"
#include "host/array/vxArray.hpp"

namespace gui_objects::dataprovider {

/// The source of an array that may not be there yet. The array may be null.
class GUI_API ArrayDataProvider {
 public:
  using Acceptor = std::function<void(host::OwnedArray)>;

  virtual ~ArrayDataProvider() = default;

  /// Waits for the array.
  virtual host::OwnedArray getData() = 0;
  /// Has `acceptor` called with the array as soon as it is there, perhaps on another thread.
  virtual void requestData(Acceptor acceptor) = 0;
};

}  // namespace gui_objects::dataprovider
