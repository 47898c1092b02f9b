/*
 * Binds the menu's named controls to methods that switch panel objects on and off. No separate
 * field records the open screen: Back works it out from the panels' own active flags and then
 * calls the same methods as the controls. Awake asks for the banner and leaves the music change to
 * a routine that waits on its own.
 */
#include "game/menu/MenuController.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "game/audio/AudioController.h"
#include "game/services/AdsController.h"
#include "game/waves/Util.h"

using AUDIOS = Const::Common::AUDIOS;

MenuController::MenuController() {
  Expose("ShowHome", [this] { ShowHome(); });
  Expose("ShowLevel", [this] { ShowLevel(); });
  Expose("ShowSettings", [this] { ShowSettings(); });
  Expose("HideSettings", [this] { HideSettings(); });
  Expose("AskQuit", [this] { AskQuit(); });
  Expose("HideQuit", [this] { HideQuit(); });
  Expose("Quit", [this] { Quit(); });
}

void MenuController::Awake() {
  // The banner is the same on every screen, the first menu of a run included.
  if (AdsController* ads = AdsController::Instance()) ads->ShowBanner();
  StartRoutine(SwitchMusic());
}

// Coming back from the game, its music plays on for these 2 s.
eng::Task MenuController::SwitchMusic() {
  co_await Util::Delay(2);
  AudioController& audio = AudioController::Require();
  audio.Play(AUDIOS::UI_BACKGROUND, true, 0.5f);
  audio.Stop(AUDIOS::IN_GAME_BACKGROUND);
}

void MenuController::ShowHome() {
  // Both flags change together, because Back takes an active level panel to mean the grid is open.
  home->SetActive(true);
  level->SetActive(false);
}

void MenuController::ShowLevel() {
  level->SetActive(true);
  home->SetActive(false);
}

void MenuController::ShowSettings() { settings->SetActive(true); }

void MenuController::HideSettings() { settings->SetActive(false); }

void MenuController::AskQuit() {
  if (quitPanel) quitPanel->SetActive(true);
}

void MenuController::HideQuit() {
  if (quitPanel) quitPanel->SetActive(false);
}

void MenuController::Quit() {
  if (auto* app = world().FindSystem<eng::AppEvents>())
    app->RequestQuit();
  else
    spdlog::warn("menu: nothing to quit");
}

bool MenuController::Back() {
  // Overlays are tested first: with settings open over the level grid, one press closes settings
  // and the next goes home.
  if (settings && settings->ActiveSelf()) {
    HideSettings();
    return true;
  }
  if (quitPanel && quitPanel->ActiveSelf()) {
    HideQuit();
    return true;
  }
  if (level && level->ActiveSelf()) {
    ShowHome();
    return true;
  }
  // AskQuit would show nothing here, so the key is reported as unhandled.
  if (!quitPanel) return false;
  AskQuit();
  return true;
}
