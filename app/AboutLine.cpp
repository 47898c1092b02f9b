/*
 * Appends the version to the text already on the menu's about line, so a second call on the same
 * scene would add it twice.
 */
#include "app/AboutLine.h"

#include "app/Version.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"

namespace app {

void ShowVersionInSettings(eng::World& world, const std::string& scene) {
  if (scene != "Menu") return;
  eng::Object* line = world.Find("MenuCanvas/Settings/About");
  if (auto* text = line ? line->GetComponent<eng::UiText>() : nullptr)
    text->SetText(text->Text() + " " + std::string(Version()));
}

}  // namespace app
