#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {
class SpriteRenderer;
}

// Fades the overlay sprite on its own object in to an opacity, or out from it, by steps of
// fadeTime every fadeTime seconds (about 1 per second whatever fadeTime is). Only alpha changes.
// A fade never snaps to its bound: the last value drawn is the last one inside 0..maxOpacity.
class Dark : public eng::Component {
 public:
  static void Fields(eng::FieldList<Dark>& f) {
    f.Add("fadeTime", &Dark::fadeTime);
    f.Add("maxOpacity", &Dark::maxOpacity);
  }

  // A fade under way keeps its step and takes the new value for its next wait.
  void SetFadeTime(float value) { fadeTime = value; }
  // From 0 up to `opacity`, which becomes maxOpacity.
  void FadeIn(float opacity);
  // From maxOpacity down to 0.
  void FadeOut();

 protected:
  // Takes the sprite renderer of its object.
  void Awake() override;

 private:
  void Fade(float step, bool in);
  eng::Task StartFade(float step);

  float fadeTime = 0.05f;
  float maxOpacity = 0;
  eng::Ref<eng::SpriteRenderer> render;
};
