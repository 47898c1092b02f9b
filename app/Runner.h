#pragma once
#include <exception>

namespace app {

struct Setup;

// Parses the command line, plays the game (windowed or headless) and returns the exit status:
// 0 for a normal stop, 2 for bad flags, 3 for content that fails to load (the error on standard
// error as "file: /json/pointer: message"), 1 for anything else that stops a run.
int Run(int argc, char** argv);
int Run(int argc, char** argv, const Setup& setup);

// Writes a run's error to standard error as Run does and returns its exit status.
int ReportFailure(std::exception_ptr error);

}  // namespace app
