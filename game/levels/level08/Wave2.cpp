#include "game/levels/level08/Wave2.h"

#include "engine/audio/AudioSource.h"
#include "game/const/Boy2.h"
#include "game/const/Spider.h"
#include "game/waves/Util.h"

namespace Map2::Level8 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 3;
constexpr float kSpeedCamera = 5;
constexpr float kSpeedSpiderFly = 8;
constexpr float kSpeedBoyRunOut = 2;
// The elephant tips over in two turns, -99 degrees in all.
constexpr float kTipOver = -79;
constexpr float kTipOverMore = -20;
constexpr float kElephantGravity = 2;

}  // namespace

eng::Task Wave2::Introduction() {
  PlayOwnSound(*fan);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Util::SetTurnBack(*boy, 0);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::FLY, true);
  });
  co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
  ShowOption();
}

eng::Task Wave2::PassSequence() {
  TurnInto(*spider);
  co_await Util::Delay(0.5f);
  Show(*spiderWeb);
  co_await Reach(spider, flagStopSpiderFly, kSpeedSpiderFly);
  StopTheFan();
}

eng::Task Wave2::StopTheFan() {
  Util::SetAni(*spider, std::string(Const::Spider::SHOOT_SILK), true, 0, 1);
  co_await Util::Delay(1);
  Util::SetAniDefault(*fan);
  co_await Util::Delay(1);
  ShowItem();
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  Hide(*winFan);
  Need<eng::AudioSource>(*fan).Stop();
  co_await Reach(boy, flagStopBoyRunOut, kSpeedBoyRunOut);
  ShowResult();
}

eng::Task Wave2::FailSequence() {
  Util::SetRotate(*elephant, kTipOver);
  TurnInto(*elephant);
  ShowItem();
  PlaceAt(*elephant, *flagElephantPosition);
  SetGravity(*elephant, kElephantGravity);
  Util::SetRotate(*elephant, kTipOverMore);
  co_await Util::Delay(0.5f);
  Show(*backgroundNew);
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level8
