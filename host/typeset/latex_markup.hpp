#pragma once

#include <string_view>

#include "host/typeset/Box.hpp"

namespace host::typeset {

/// One line, set. Throws a `Fault`.
Box readLatexMarkup(std::u16string_view line);

}  // namespace host::typeset
