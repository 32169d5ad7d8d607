#pragma once

#include "host/export.hpp"

/// Declares a feature for the life of the process. `onSet`, which may be null, is called on the setting thread each
/// time the feature is set, even to the value that it has, and at once if it was set before it was declared.
GUI_HOST_API void svRegisterFeature(const char* name, int initialValue, void (*onSet)(int));

/// The value of a feature: 0 when it is off or unknown.
GUI_HOST_API int svIsFeatureEnabled(const char* name);
