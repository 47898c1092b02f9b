#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

// The settings panel: one control per mute switch of the sound player. Its icons always show the
// stored switches; a tap flips a switch through the sound player, which stores and applies it.
class SettingsController : public Singleton<SettingsController> {
 public:
  SettingsController();

  static void Fields(eng::FieldList<SettingsController>& f) {
    f.Add("unMuteSoundAll", &SettingsController::unMuteSoundAll);
    f.Add("muteSoundAll", &SettingsController::muteSoundAll);
    f.Add("muteSound", &SettingsController::muteSound);
  }

  // The all-sound control.
  void TapToSoundAll();
  // The sound control.
  void TapToSound();

 protected:
  // Shows the stored switches.
  void Awake() override;

 private:
  void SetMuteSoundAll(bool isMute);
  void SetMuteSound(bool isMute);

  eng::Ref<eng::Object> unMuteSoundAll;
  eng::Ref<eng::Object> muteSoundAll;
  eng::Ref<eng::Object> muteSound;
};
