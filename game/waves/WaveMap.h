#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/GameObjectMoved.h"

class CameraShake;

// Base of every wave script. The script overrides OnPass and OnFail with its sequences and stages
// them with the protected operations below. Sequences that await Util::Delay are not tied to the
// wave and run on after the level is destroyed; move routines belong to the wave and end with it.
class WaveMap : public eng::Component {
 public:
  // The player's answer for this wave, forwarded by LevelMap; the script's pass sequence.
  virtual void OnPass() {}
  // The script's fail sequence.
  virtual void OnFail() {}

 protected:
  // Plays `ani` on obj with the skeleton data's mix and normal speed, as the level scripts do.
  static void PlayAni(eng::Object& obj, std::string_view ani, bool loop);
  void ShowProgressBar();
  void HideProgressBar();
  void ShowOption();
  void HideOption();
  // Marks the result on the bar and the tapped card and plays the pass or fail sound; the fail
  // sound is stopped 1 s later by a detached task.
  void ShowItem();
  // Hides the bar and the cards.
  void HideItem();
  // Asks the game manager for the result popup.
  void ShowResult();
  // Starts a frame routine owned by this wave that walks request.current to request.target by
  // request.speed a frame, then stops the breathing loop and runs request.action. The first pass
  // runs inside this call, so an object already there runs the action at once; otherwise the
  // action runs in the frame after the one that arrived. The routine ends without the action if
  // this wave's object is destroyed or deactivated first.
  void Move(GameObjectMoved request);
  // A smoke puff at obj's position now plus the offsets (world units), destroyed 2 s later.
  void ShowSmoke(eng::Object& obj, int offsetTop, int offsetRight);
  // The boy turns into `form`: it is shown, the rest of `forms` hidden, a smoke puff put
  // `smokeOffsetTop` units above it and the transfigure sound played.
  void TurnInto(std::initializer_list<eng::Object*> forms, eng::Object& form, int smokeOffsetTop);

  // The main camera's CameraShake (std::logic_error when it has none).
  virtual void ShakeCamera();
  virtual void StopShakeCamera();
  virtual void ChangeAmount(float amount);
  // Next wave, or the next level after the last wave.
  virtual void NextWave();

 private:
  eng::Task MoveRoutine(GameObjectMoved request);
  CameraShake& MainCameraShake() const;
};
