#pragma once

#include "gui/geometry/base/run_then.hpp"
#include "gui/text/TextHandlerBackEnd.hpp"

namespace gui_objects::font {

/// Runs `draw` with the back end's origin at (x, y) and its axes turned about it. The transform is restored also after
/// a failure, or everything that the renderer draws later would be out of place.
template <class Draw>
void withTransform(TextHandlerBackEnd& backEnd, double radians, float x, float y, Draw draw) {
  const auto drawTransformed = [&] {
    backEnd.doApplyTransform(static_cast<float>(radians), x, y);
    draw();
  };
  backEnd.doSaveTransform();
  runThen(drawTransformed, [&] { backEnd.doRestoreTransform(); });
}

}  // namespace gui_objects::font
