#pragma once

namespace eng {

class World;

// A press, its moves and its release, in design pixels from the top left, handed to the world's
// UiSystem (at design coordinates, origin bottom left). Every backend's mouse and touch input
// goes this one way. Letterbox bars are outside the design screen: a press there starts nothing,
// while a drag that strays onto them goes on and ends there.
class PointerPath {
 public:
  enum class Phase { Down, Move, Up };
  void Send(World& world, Phase phase, float x, float y);

 private:
  bool pressed_ = false;  // a press that began on the design screen has not been released
};

}  // namespace eng
