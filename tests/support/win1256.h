// Tests write Persian as UTF-8 literals; the code under test sees what it
// sees in production, Windows-1256 made by the system's own converter.
#pragma once

#include <string>
#include <string_view>

#include "host/windows1256.h"

namespace relvo::testing {

inline std::string Win1256(std::string_view utf8) { return host::Utf8ToWindows1256(utf8); }

}  // namespace relvo::testing
