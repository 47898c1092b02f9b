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

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("spider", &Wave2::spider);
  f.Require("elephant", &Wave2::elephant);
  f.Require("fan", &Wave2::fan);
  f.Require("backgroundNew", &Wave2::backgroundNew);
  f.Require("spiderWeb", &Wave2::spiderWeb);
  f.Require("winFan", &Wave2::winFan);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopSpiderFly", &Wave2::flagStopSpiderFly);
  f.Require("flagStopBoyRunOut", &Wave2::flagStopBoyRunOut);
  f.Require("flagElephantPosition", &Wave2::flagElephantPosition);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlayOwnSound(*fan);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Util::SetTurnBack(*boy, 0);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::FLY, true);
  });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { ShowOption(); });
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*spider, &*elephant}, *boy, 1); }

void Wave2::ShowSpider() { TurnInto({&*boy, &*spider, &*elephant}, *spider, 1); }

void Wave2::ShowElephant() { TurnInto({&*boy, &*spider, &*elephant}, *elephant, 1); }

eng::Task Wave2::PassSequence() {
  ShowSpider();
  co_await Util::Delay(0.5f);
  Show(*spiderWeb);
  MoveTo(*spider, *flagStopSpiderFly, kSpeedSpiderFly, [this] { StopTheFan(); });
}

eng::Task Wave2::StopTheFan() {
  Util::SetAni(*spider, std::string(Const::Spider::SHOOT_SILK), true, 0, 1);
  co_await Util::Delay(1);
  Util::SetAniDefault(*fan);
  co_await Util::Delay(1);
  ShowItem();
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  Hide(*winFan);
  Need<eng::AudioSource>(*fan).Stop();
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRunOut, [this] { ShowResult(); });
}

eng::Task Wave2::FailSequence() {
  Util::SetRotate(*elephant, kTipOver);
  ShowElephant();
  ShowItem();
  PlaceAt(*elephant, *flagElephantPosition);
  SetGravity(*elephant, kElephantGravity);
  Util::SetRotate(*elephant, kTipOverMore);
  co_await Util::Delay(0.5f);
  Show(*backgroundNew);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level8
