#pragma once
#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {
class Renderer;
}

// Pulses the alpha of the sprite or line on its own object between minOpacity and maxOpacity,
// `speed` per step every speedTime seconds, optionally after a random start delay so several
// flickering objects do not pulse in step. The step's sign flips beyond each bound (and stays
// flipped in the field); the value beyond the bound is drawn as it is. With reduced motion set the
// object is held at maxOpacity instead.
class Flickering : public eng::Component {
 public:
  static void Fields(eng::FieldList<Flickering>& f) {
    f.Add("minOpacity", &Flickering::minOpacity);
    f.Add("maxOpacity", &Flickering::maxOpacity);
    f.Add("speed", &Flickering::speed);
    f.Add("speedTime", &Flickering::speedTime);
    f.Add("isRandomStartTime", &Flickering::isRandomStartTime);
    f.Add("startWhenAwake", &Flickering::startWhenAwake);
  }

  // Waits the start delay (0 to 2 s when isRandomStartTime), then starts the flicker routine. A
  // second call while one runs adds another routine stepping alongside it.
  void StartFlicker();
  // Stops the routine started last; the opacity stays where it is.
  void StopFlicker();
  // Sets the alpha of a sprite renderer, or of both ends of a line renderer; anything else, or no
  // renderer, is left alone.
  virtual void ChangeOpacity(float opacity);

 protected:
  // Starts flickering when startWhenAwake is set; this comes before Start takes the renderer.
  void OnEnable() override;
  // Takes the renderer of its object.
  void Start() override;

 private:
  // Detached: the delay is not a frame routine, the flicker it starts is.
  eng::Task DelayThenFlicker();
  eng::Task Flicker(std::shared_ptr<bool> stopped);

  float minOpacity = 0;
  float maxOpacity = 1;
  float speed = 0.5f;
  float speedTime = 0.1f;
  bool isRandomStartTime = true;
  bool startWhenAwake = false;
  eng::Ref<eng::Renderer> render;
  // The stop flag of the routine started last; the engine's routines have no handle to stop one.
  std::shared_ptr<bool> flickerRoutine;
};
