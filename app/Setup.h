#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Factory;
class World;
}  // namespace eng

namespace app {

// What the executable plays: the first scene, the component types content may name and the
// world systems beyond the runner's own (content, store, audio).
struct Setup {
  std::string firstScene;  // default of --scene
  std::vector<std::function<void(eng::Factory&)>> registrars;
  // Called once the runner's systems exist and before any content is built.
  std::vector<std::function<void(eng::World&)>> systems;
};

// The engine's components, the demo's and the game's; the demo scene first.
Setup DefaultSetup();

}  // namespace app
