#pragma once

namespace gui_objects {

/// Runs `action` and then, however that ends, `cleanUp`, which unlike a destructor may throw.
template <class Action, class CleanUp>
void runThen(Action action, CleanUp cleanUp) {
  try {
    action();
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
}

}  // namespace gui_objects
