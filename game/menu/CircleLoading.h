#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class UiImage;
}

// A radial countdown ring on the image of its own object: full for the first second, empty
// after `time` seconds, then still.
class CircleLoading : public eng::Component {
 public:
  static void Fields(eng::FieldList<CircleLoading>& f) { f.Add("time", &CircleLoading::time); }

 protected:
  // Takes the image of its own object; without one the ring is switched off with an error log.
  void Awake() override;
  void Tick(float dt) override;

 private:
  eng::Ref<eng::UiImage> fillImage;
  float time = 6;
};
