/*
 * Turns taps into switch changes and mirrors the result in icons. A tap toggles through
 * AudioController and draws the value it returns, while Awake draws what Data holds and flips
 * nothing.
 */
#include "game/audio/SettingsController.h"

#include "game/audio/AudioController.h"
#include "game/core/Data.h"

SettingsController::SettingsController() {
  Expose("TapToSoundAll", [this] { TapToSoundAll(); });
  Expose("TapToSound", [this] { TapToSound(); });
}

void SettingsController::Awake() {
  Data& data = Data::Require();
  SetMuteSound(data.IsMuteSound());
  SetMuteSoundAll(data.IsMuteSoundAll());
}

void SettingsController::TapToSoundAll() { SetMuteSoundAll(AudioController::Require().ToggleSoundAll()); }

void SettingsController::TapToSound() { SetMuteSound(AudioController::Require().ToggleSound()); }

// Writes both icons so that exactly one is set active.
void SettingsController::SetMuteSoundAll(bool isMute) {
  muteSoundAll->SetActive(isMute);
  unMuteSoundAll->SetActive(!isMute);
}

// One icon carries this state; unmuted simply means it is inactive.
void SettingsController::SetMuteSound(bool isMute) { muteSound->SetActive(isMute); }
