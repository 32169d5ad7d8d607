/*
 * Converts the C library's processor clock ticks to seconds.
 */
#include "host/utility/cpu_time.hpp"

#include <ctime>

double utCPUtime() noexcept { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
