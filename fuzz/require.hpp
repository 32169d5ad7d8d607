#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace fuzz {

/// Ends the run as a finding when a property does not hold, in every kind of build.
inline void require(bool property, std::source_location where = std::source_location::current()) {
  if (property) return;
  std::fprintf(stderr, "%s:%u: the property does not hold\n", where.file_name(), static_cast<unsigned>(where.line()));
  std::abort();
}

}  // namespace fuzz
