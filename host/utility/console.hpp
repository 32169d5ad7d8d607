#pragma once

#include "host/export.hpp"

/// Writes to the host's console, as `std::printf` formats.
[[gnu::format(printf, 1, 2)]] GUI_HOST_API void utPrintf(const char* format, ...);

/// Shows the console text that is still buffered.
GUI_HOST_API void ioFlush() noexcept;
