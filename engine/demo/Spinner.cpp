#include "engine/demo/Spinner.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/store/StoreSystem.h"

namespace eng {

namespace {
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

void Spinner::Fields(FieldList<Spinner>& f) {
  f.Add("degreesPerSecond", &Spinner::degreesPerSecond);
  f.Add("reportEvery", &Spinner::reportEvery);
  f.Add("tip", &Spinner::tip);
  f.Add("storeKey", &Spinner::storeKey);
}

void Spinner::Start() {
  rest_ = object().LocalRotation();
  if (reportEvery > 0) StartRoutine(Report());
}

void Spinner::Tick(float dt) {
  turned_ += degreesPerSecond * dt;
  // From the rest rotation each frame, so small steps do not add up rounding.
  object().SetLocalRotation(rest_ * Quat::AxisAngle({0, 0, 1}, turned_));
  // Slack for the float sum: 360 steps of one degree must count as a full turn.
  while (std::abs(turned_) + 1e-3f >= 360.0f * static_cast<float>(fullTurns_ + 1)) CountTurn();
}

void Spinner::CountTurn() {
  ++fullTurns_;
  if (storeKey.empty()) return;
  if (auto* s = world().FindSystem<StoreSystem>())
    s->store().SetInt(storeKey, s->store().GetInt(storeKey) + 1);
}

Task Spinner::Report() {
  for (;;) {
    co_await WaitSeconds(reportEvery);
    Trace::Fields fields = {{"object", object().Name()}, {"degrees", Rounded(turned_)}};
    if (tip) {
      Vec3 p = tip->Position();
      fields["x"] = Rounded(p.x);
      fields["y"] = Rounded(p.y);
    }
    world().trace().Write("spin", std::move(fields));
  }
}

}  // namespace eng
