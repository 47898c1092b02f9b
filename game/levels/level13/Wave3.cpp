#include "game/levels/level13/Wave3.h"

#include "game/const/Boy2.h"
#include "game/const/Cat2.h"
#include "game/const/Eyes.h"
#include "game/waves/Util.h"

namespace Map2::Level13 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 1;
constexpr float kSpeedFireFly = 3;
constexpr float kSpeedCatRun = 2;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("fireFly", &Wave3::fireFly);
  f.Require("cat", &Wave3::cat);
  f.Add("eyes", &Wave3::eyes);
  f.Require("dark", &Wave3::dark);
  f.Require("flicker", &Wave3::flicker);
  f.Require("messageBoy", &Wave3::messageBoy);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopFireFly", &Wave3::flagStopFireFly);
  f.Require("flagStopCatRun", &Wave3::flagStopCatRun);
}

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { Lost(); });
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

void Wave3::ShowBoy() { TurnInto({&*boy, &*cat, &*fireFly}, *boy, 1); }

void Wave3::ShowCat() { TurnInto({&*boy, &*cat, &*fireFly}, *cat, 1); }

void Wave3::ShowFireFly() { TurnInto({&*boy, &*cat, &*fireFly}, *fireFly, 1); }

eng::Task Wave3::Lost() {
  PlayAni(*boy, Boy::M29::IDLE, true);
  ShowDark(dark);
  co_await Util::Delay(1);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  co_await Util::Delay(1);
  Hide(*messageBoy);
  ShowOption();
}

void Wave3::ShowEyes() {
  for (const eng::Ref<eng::Object>& pair : eyes) Show(*pair);
}

void Wave3::SetEyesAttack() {
  for (const eng::Ref<eng::Object>& pair : eyes) PlayAni(*pair, Const::Eyes::ATTACK, true);
}

// The popup comes when the firefly arrives, however far the fade-out has gone.
eng::Task Wave3::PassSequence() {
  ShowFireFly();
  co_await Util::Delay(1);
  Show(*flicker);
  co_await Util::Delay(1);
  ShowItem();
  HideDark(*dark);
  co_await Util::Delay(1);
  MoveTo(*fireFly, *flagStopFireFly, kSpeedFireFly, [this] { ShowResult(); });
}

eng::Task Wave3::FailSequence() {
  ShowCat();
  co_await Util::Delay(0.5f);
  ShowEyes();
  PlayAni(*cat, Const::Cat2::AFRAID, true);
  co_await Util::Delay(2);
  ShowItem();
  SetEyesAttack();
  Util::SetTurnBack(*cat, 0);
  PlayAni(*cat, Const::Cat2::RUN, true);
  MoveTo(*cat, *flagStopCatRun, kSpeedCatRun);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level13
