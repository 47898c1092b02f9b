#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Content;
class Factory;
class World;
}  // namespace eng

namespace app {

struct Options;

// What the executable plays: the first scene, the component types content may name and the
// world systems beyond the runner's own (content, store, audio).
struct Setup {
  std::string firstScene;  // default of --scene
  std::vector<std::function<void(eng::Factory&)>> registrars;
  // Called once the runner's systems exist and before any content is built.
  std::vector<std::function<void(eng::World&, const Options&)>> systems;
  // The back key (Escape, a phone's back button); false asks the run to end.
  std::function<bool(eng::World&)> back;
  // Loads the first scenes; without it the runner loads the --scene.
  std::function<void(eng::World&, const Options&)> start;
  // Called after each scene is built, with its name.
  std::function<void(eng::World&, const std::string& scene)> sceneBuilt;
};

// The game: the engine's components, the demo's and the game's, its systems, and the run-long
// objects of "Boot" before the first scene.
Setup DefaultSetup();

// What the game's content may name (sorting layers) and the controllers its scenes must hold,
// checked whenever content is built.
void DeclareContentRules(eng::Content& content);

}  // namespace app
