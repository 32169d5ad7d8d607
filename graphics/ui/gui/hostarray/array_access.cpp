/*
 * Holds the throw for `visitNumericClass` out of line, sparing its header the exception's
 * definition.
 */
#include "gui/hostarray/array_access.hpp"

#include "gui/geometry/base/exceptions.hpp"

namespace gui_objects::detail {

void throwInvalidArrayClass() { throw InvalidArrayClassException(); }

}  // namespace gui_objects::detail
