/*
 * Returns the version text the build passes in as BA_VERSION.
 */
#include "app/Version.h"

#ifndef BA_VERSION
#error "BA_VERSION comes from the build's project version"
#endif

namespace app {

std::string_view Version() { return BA_VERSION; }

}  // namespace app
