#pragma once
#include <string_view>

namespace app {

// The program's version, set once in the build (the package and the metadata carry the same).
std::string_view Version();

}  // namespace app
