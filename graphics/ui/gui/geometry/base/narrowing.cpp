/*
 * Keeps the throw out of line, so the casts need no exception types.
 */
#include "gui/geometry/base/narrowing.hpp"

#include "gui/geometry/base/exceptions.hpp"

namespace gui_objects {

void throwP64BitSize() { throw MessageError<VORLAN::legacy_two_part::p64bitsize>(makeP64BitSizeMsgID()); }

}  // namespace gui_objects
