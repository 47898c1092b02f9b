#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/core/Singleton.h"

// Switches the menu scene's panels (home, level grid, settings over either) and, 2 s after the
// menu opens, the music from the game's track to the menu's.
class MenuController : public Singleton<MenuController> {
 public:
  MenuController();

  static void Fields(eng::FieldList<MenuController>& f) {
    f.Add("home", &MenuController::home);
    f.Add("level", &MenuController::level);
    f.Add("settings", &MenuController::settings);
    f.Add("quitPanel", &MenuController::quitPanel);
  }

  void ShowHome();
  void ShowLevel();
  // Over the panel underneath, which stays as it is.
  void ShowSettings();
  void HideSettings();
  // The question before quitting, over the home panel, and its answers.
  void AskQuit();
  void HideQuit();
  void Quit();
  // The back key: closes the settings panel or the question, leaves the level panel for home, or
  // on the home panel asks before quitting. False (quit now) only without a question panel.
  bool Back();

 protected:
  // Starts the music switch; it ends with the menu scene.
  void Awake() override;

 private:
  eng::Task SwitchMusic();

  eng::Ref<eng::Object> home;
  eng::Ref<eng::Object> level;
  eng::Ref<eng::Object> settings;
  eng::Ref<eng::Object> quitPanel;
};
