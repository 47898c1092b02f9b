/*
 * Handles taps on the sound, all-sound and motion settings and shows their state by switching
 * objects on and off. Awake shows the values stored in Data. A sound tap goes through
 * AudioController, which stores and applies the flip and returns the value to show; a motion tap
 * is stored in Data directly.
 */
#include "game/audio/SettingsController.h"

#include "game/audio/AudioController.h"
#include "game/core/Data.h"

SettingsController::SettingsController() {
  Expose("TapToSoundAll", [this] { TapToSoundAll(); });
  Expose("TapToSound", [this] { TapToSound(); });
  Expose("TapToMotion", [this] { TapToMotion(); });
}

void SettingsController::Awake() {
  Data& data = Data::Require();
  SetMuteSound(data.IsMuteSound());
  SetMuteSoundAll(data.IsMuteSoundAll());
  ShowMotion(data.IsReducedMotion());
}

void SettingsController::TapToMotion() {
  Data& data = Data::Require();
  data.SetIsReducedMotion(!data.IsReducedMotion());
  ShowMotion(data.IsReducedMotion());
}

void SettingsController::ShowMotion(bool reduced) {
  // The indicator may be unset; a tap still stores the setting then.
  if (reducedMotion) reducedMotion->SetActive(reduced);
}

void SettingsController::TapToSoundAll() { SetMuteSoundAll(AudioController::Require().ToggleSoundAll()); }

void SettingsController::TapToSound() { SetMuteSound(AudioController::Require().ToggleSound()); }

void SettingsController::SetMuteSoundAll(bool isMute) {
  muteSoundAll->SetActive(isMute);
  unMuteSoundAll->SetActive(!isMute);
}

void SettingsController::SetMuteSound(bool isMute) { muteSound->SetActive(isMute); }
