/*
 * Switches the home and level panels as a pair, so showing one hides the other, and lays settings
 * over them. The constructor exposes the panel methods by name, and Back steps out of whatever is
 * on top. The music change runs beside this as a routine.
 */
#include "game/menu/MenuController.h"

#include "game/audio/AudioController.h"
#include "game/waves/Util.h"

using AUDIOS = Const::Common::AUDIOS;

MenuController::MenuController() {
  Expose("ShowHome", [this] { ShowHome(); });
  Expose("ShowLevel", [this] { ShowLevel(); });
  Expose("ShowSettings", [this] { ShowSettings(); });
  Expose("HideSettings", [this] { HideSettings(); });
}

void MenuController::Awake() { StartRoutine(SwitchMusic()); }

// Coming back from the game, its music plays on for these 2 s.
eng::Task MenuController::SwitchMusic() {
  co_await Util::Delay(2);
  AudioController& audio = AudioController::Require();
  audio.Play(AUDIOS::UI_BACKGROUND, true, 0.5f);
  audio.Stop(AUDIOS::IN_GAME_BACKGROUND);
}

void MenuController::ShowHome() {
  home->SetActive(true);
  level->SetActive(false);
}

void MenuController::ShowLevel() {
  level->SetActive(true);
  home->SetActive(false);
}

void MenuController::ShowSettings() { settings->SetActive(true); }

void MenuController::HideSettings() { settings->SetActive(false); }

bool MenuController::Back() {
  // Settings are tested first because they lie on top: opened over the level panel, one Back
  // closes them and the next returns home.
  if (settings && settings->ActiveSelf()) {
    HideSettings();
    return true;
  }
  if (level && level->ActiveSelf()) {
    ShowHome();
    return true;
  }
  return false;
}
