#pragma once

namespace eng {

// How a position shake moves; the defaults are the usual ones of tweening libraries.
struct ShakeParams {
  float duration = 1;     // seconds
  float strength = 1;     // largest displacement, world units
  int vibrato = 10;       // changes of direction per second
  float randomness = 90;  // degrees a new direction may stray from the opposite of the last one
  bool snapping = false;  // round every coordinate to a whole number
  bool fadeOut = true;    // strength falls to 0 over the shake
};

}  // namespace eng
