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

eng::Task Wave3::Introduction() {
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
  Lost();
}

eng::Task Wave3::Lost() {
  PlayAni(*boy, Boy::M29::IDLE, true);
  ShowDark(dark);
  co_await Util::Delay(1);
  co_await Say(boy, messageBoy, 0.3f, 1.2f, 1);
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
  TurnInto(*fireFly);
  co_await Util::Delay(1);
  Show(*flicker);
  co_await Util::Delay(1);
  ShowItem();
  HideDark(*dark);
  co_await Util::Delay(1);
  co_await Reach(fireFly, flagStopFireFly, kSpeedFireFly);
  ShowResult();
}

eng::Task Wave3::FailSequence() {
  TurnInto(*cat);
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

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level13
