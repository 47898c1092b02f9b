#include "game/effects/Coop.h"

#include "game/core/Data.h"

namespace {
constexpr float kSwapEvery = 0.1f;  // seconds
}  // namespace

Coop::Coop() { Expose("LoopLaser", [this] { LoopLaser(); }); }

void Coop::Start() {
  // Ten swaps a second is a flash no player who asked for reduced motion should see: both stay lit.
  if (Data::ReducedMotion()) {
    Show(laser1, true);
    Show(laser2, true);
    return;
  }
  InvokeRepeating("LoopLaser", 0, kSwapEvery);
}

void Coop::LoopLaser() {
  // Starting from true, this swap shows laser2 and hides laser1; the next does the reverse.
  const bool hideLaser1 = isLaser1;
  isLaser1 = !isLaser1;
  Show(hideLaser1 ? laser2 : laser1, true);
  Show(hideLaser1 ? laser1 : laser2, false);
}

void Coop::StopInvoke() {
  CancelInvoke();
  Show(laser1, false);
  Show(laser2, false);
}

void Coop::Show(const eng::Ref<eng::Object>& laser, bool visible) {
  if (eng::Object* o = laser.get()) o->SetActive(visible);
}
