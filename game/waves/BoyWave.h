#pragma once
#include <functional>
#include <string_view>

#include "engine/content/Field.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

// A wave whose scene the boy enters from his start flag while the camera starts at its own: the
// three objects every such wave binds, and the steps that bring him in and take him out.
class BoyWave : public WaveMap {
 protected:
  // The boy's running speed and the camera's following speed in most scenes.
  static constexpr float kSpeedBoyRun = 2;
  static constexpr float kSpeedCamera = 2;

  // The boy and the main camera at their start flags.
  void PlaceBoyAndCamera();
  // From the start flags the boy goes to `stop` at `speed`, playing `ani` looped (with none, the
  // animation his object has); the step ends when he is there.
  eng::Task RunIn(std::string_view ani, eng::Ref<eng::Object> stop, float speed);
  eng::Task RunIn(eng::Ref<eng::Object> stop, float speed) { return RunIn({}, stop, speed); }
  // The same with the camera moving at once to `cameraStop`: the boy's `onArrive` runs when he is
  // there, and the step ends when the camera is.
  eng::Task RunIn(std::string_view ani, eng::Object& stop, float speed, eng::Ref<eng::Object> cameraStop,
                  float cameraSpeed, std::function<void()> onArrive);
  eng::Task RunIn(eng::Object& stop, float speed, eng::Ref<eng::Object> cameraStop, float cameraSpeed,
                  std::function<void()> onArrive) {
    return RunIn({}, stop, speed, cameraStop, cameraSpeed, std::move(onArrive));
  }
  // The boy, himself again where `form` stands, starts running.
  void BackToBoy(eng::Object& form);
  // An answer's last steps: the boy, himself again, runs (`ani`) to `stop`, and the popup shows
  // when he is there.
  eng::Task RunOff(eng::Ref<eng::Object> stop, float speed, std::string_view ani = Boy::M20::RUN);

  ENG_OBJECTS(boy, flagBoyPosition, flagCameraPosition);
};
