#pragma once
#include <string>

namespace eng {
class World;
}

namespace app {

// The settings panel's about line in the menu names the game and this program's version.
void ShowVersionInSettings(eng::World& world, const std::string& scene);

}  // namespace app
