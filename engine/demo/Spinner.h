#pragma once
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Quat.h"

namespace eng {

// Demo behaviour: turns its object about z and reports the turn in the trace ("spin") now and
// then; with a store key it also counts full turns in the key-value store.
class Spinner : public Component {
 public:
  float degreesPerSecond = 90;
  float reportEvery = 0.5f;  // seconds between reports; 0 or less reports never
  Ref<Object> tip;           // optional: its world position goes into each report
  std::string storeKey;      // optional: incremented once per full turn

  static void Fields(FieldList<Spinner>& f);

 protected:
  void Start() override;
  void Tick(float dt) override;

 private:
  Task Report();
  void CountTurn();

  Quat rest_;
  float turned_ = 0;  // degrees since Start, signed
  int fullTurns_ = 0;
};

}  // namespace eng
