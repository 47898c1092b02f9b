#pragma once
#include <string>
#include <variant>

#include "app/Options.h"

namespace app {

// Reads the runner's flags. Either the options of a run, or the exit status of a run that ends
// here: 0 after --help, 2 for bad flags or values (the reason is on standard error).
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv,
                                            const std::string& defaultScene);

}  // namespace app
