#pragma once

#include "host/export.hpp"

/// The processor time that the process has used, in seconds.
GUI_HOST_API double utCPUtime() noexcept;
