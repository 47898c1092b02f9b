#include "game/levels/level16/WaveDemo.h"

#include "game/const/Boy2.h"

namespace Map2::Level16 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;

}  // namespace

eng::Task WaveDemo::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
  co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
  ShowOption();
}

void WaveDemo::OnPass() { ShowHippo(); }

void WaveDemo::OnFail() { ShowCow(); }

void WaveDemo::ShowForm(eng::Object& form) {
  Show(form);
  for (eng::Object* o : {&*boy, &*hippo, &*cow})
    if (o != &form) Hide(*o);
  ShowSmoke(form, 1, 0);
}

void WaveDemo::ShowHippo() { ShowForm(*hippo); }

void WaveDemo::ShowCow() { ShowForm(*cow); }

const eng::Registered<WaveDemo> registered;

}  // namespace Map2::Level16
