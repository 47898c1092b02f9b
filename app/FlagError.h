#pragma once
#include <stdexcept>

namespace app {

// A flag whose value the game's content rules out (a level the map does not have); found only
// once content is loaded, and reported as a bad flag: the message on standard error, exit 2.
class FlagError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
