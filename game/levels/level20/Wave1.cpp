#include "game/levels/level20/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Monkey.h"
#include "game/const/Pangolin.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level20 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedMonkeyJump = 3;
constexpr float kSpeedPangolin = 2;
constexpr float kSpeedSecurityRun = 2;

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::AFRAID, true); });
  co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
  ShowOption();
}

// The lasers fire at fixed times after the jump starts, wherever the monkey is by then.
eng::Task Wave1::PassSequence() {
  TurnInto(*monkey);
  co_await Util::Delay(1);
  PlayAni(*monkey, Const::Monkey::TURN, true);
  ShowItem();
  MoveTo(*monkey, *flagStopMonkeyJump, kSpeedMonkeyJump, [this] {
    PlaceAt(*boy, *monkey);
    TurnInto(*boy);
    NextWave();
    OnNextWave();
  });
  co_await Util::Delay(0.5f);
  Show(*laser1);
  co_await Util::Delay(0.8f);
  Show(*laser2);
}

eng::Task Wave1::OnNextWave() {
  PlaceAt(*boy, *flagBoyPositionNextWave);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  PlayAni(*boy, Boy::RUN, true);
  co_await Reach(security, flagStopSecurityRunNextWave, kSpeedSecurityRun);
  PlayAni(*boy, Boy::AFRAID, true);
  PlayAni(*security1, Const::Security::IDLE, true);
  PlayAni(*security2, Const::Security::IDLE, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  TurnInto(*pangolin);
  PlayAni(*pangolin, Const::Pangolin::ATTACK, true);
  MoveTo(*pangolin, *flagStopPangolinMove, kSpeedPangolin, [this] { PangolinHit(); });
  Show(*laser1);
  co_await Util::Delay(1);
  Show(*laser2);
}

eng::Task Wave1::PangolinHit() {
  ShowItem();
  Show(*smoke);
  PlayAni(*pangolin, Const::Pangolin::DIE2, false);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level20
