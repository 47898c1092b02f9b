#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// Flashes two lasers in turn, swapping every 0.1 s from creation on, laser2 first; with reduced
// motion set both stay lit instead.
class Coop : public eng::Component {
 public:
  Coop();

  static void Fields(eng::FieldList<Coop>& f) {
    f.Add("laser1", &Coop::laser1);
    f.Add("laser2", &Coop::laser2);
    f.Add("isLaser1", &Coop::isLaser1);
  }

  // Stops the flashing and hides both lasers.
  void StopInvoke();

 protected:
  // Starts the swap timer, first due at once.
  void Start() override;

 private:
  // Called by name from the repeating timer.
  void LoopLaser();
  // A laser that is missing or already gone with its scene is passed over.
  static void Show(const eng::Ref<eng::Object>& laser, bool visible);

  eng::Ref<eng::Object> laser1;
  eng::Ref<eng::Object> laser2;
  bool isLaser1 = true;  // which laser the next swap hides
};
