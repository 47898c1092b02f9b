#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

// The settings panel: one control per mute switch of the sound player, and the reduced-motion
// control. Its icons always show the stored settings; a tap on a sound control flips its switch
// through the sound player, which stores and applies it; reduced motion is stored in Data and
// read by the effects as they play.
class SettingsController : public Singleton<SettingsController> {
 public:
  SettingsController();

  static void Fields(eng::FieldList<SettingsController>& f) {
    f.Add("unMuteSoundAll", &SettingsController::unMuteSoundAll);
    f.Add("muteSoundAll", &SettingsController::muteSoundAll);
    f.Add("muteSound", &SettingsController::muteSound);
    f.Add("reducedMotion", &SettingsController::reducedMotion);
  }

  // The all-sound control.
  void TapToSoundAll();
  // The sound control.
  void TapToSound();
  // The reduced-motion control: flips and stores the setting.
  void TapToMotion();

 protected:
  // Shows the stored switches.
  void Awake() override;

 private:
  void SetMuteSoundAll(bool isMute);
  void SetMuteSound(bool isMute);
  void ShowMotion(bool reduced);

  eng::Ref<eng::Object> unMuteSoundAll;
  eng::Ref<eng::Object> muteSoundAll;
  eng::Ref<eng::Object> muteSound;
  eng::Ref<eng::Object> reducedMotion;  // optional: the mark shown while motion is reduced
};
