#pragma once

struct Colortable_tag;

namespace gui_objects {

/// Stores `UseDithermap` and rebuilds the combined colours, or throws and does neither.
void switchDithermap(Colortable_tag& table, bool use);

}  // namespace gui_objects
