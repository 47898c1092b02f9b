#include "game/levels/level16/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Cheetah.h"
#include "game/waves/Util.h"

namespace Map2::Level16 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedMole = 1;
constexpr float kFall = 1;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("mole", &Wave2::mole);
  f.Require("cheetah", &Wave2::cheetah);
  f.Require("stone1", &Wave2::stone1);
  f.Require("stone2", &Wave2::stone2);
  f.Require("stone3", &Wave2::stone3);
  f.Require("stone4", &Wave2::stone4);
  f.Require("pit", &Wave2::pit);
  f.Require("pit2", &Wave2::pit2);
  f.Require("earthMole", &Wave2::earthMole);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopMoleOut", &Wave2::flagStopMoleOut);
  f.Require("flagStopMoleOut2", &Wave2::flagStopMoleOut2);
  f.Require("flagStopMoleIn2", &Wave2::flagStopMoleIn2);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

// The cards show with whichever of the boy and the camera arrives first; the second call changes
// nothing.
void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    StonesFall();
    ShowOption();
  });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { ShowOption(); });
}

void Wave2::StonesFall() {
  SetGravity(*stone1, kFall);
  SetGravity(*stone2, kFall);
  SetGravity(*stone3, kFall);
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*mole, &*cheetah}, *boy, 1); }

void Wave2::ShowMole() { TurnInto({&*boy, &*mole, &*cheetah}, *mole, 1); }

void Wave2::ShowCheetah() { TurnInto({&*boy, &*mole, &*cheetah}, *cheetah, 1); }

void Wave2::PassSequence() {
  ShowMole();
  Show(*pit);
  SetGravity(*stone4, kFall);
  MoveTo(*mole, *flagStopMoleOut, kSpeedMole, [this] { MoleOut(); });
}

void Wave2::MoleOut() {
  ShowItem();
  PlaceAt(*mole, *flagStopMoleOut2);
  Show(*pit2);
  Hide(*earthMole);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  MoveTo(*mole, *flagStopMoleIn2, kSpeedMole, [this] { MoleIn(); });
}

void Wave2::MoleIn() {
  NextWave();
  Hide(*pit);
  Hide(*pit2);
  PlaceAt(*boy, *mole);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { BoyAtWaveThree(); });
}

void Wave2::BoyAtWaveThree() {
  Play(AUDIOS::SCREAM);
  Stop(AUDIOS::MOUNTAIN);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  PlaceAt(*cheetah, *boy);
  ShowCheetah();
  SetGravity(*stone4, kFall);
  PlayAni(*cheetah, Const::Cheetah::JUMP, false);
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*cheetah, Const::Cheetah::DIE, true);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level16
