#pragma once

namespace app {

// Parses the command line, plays the game (windowed or headless) and returns the exit status.
int Run(int argc, char** argv);

}  // namespace app
