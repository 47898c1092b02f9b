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

void Wave2::OnPass() {
  TurnInto(*mole);
  Show(*pit);
  SetGravity(*stone4, kFall);
  MoveTo(*mole, *flagStopMoleOut, kSpeedMole, [this] { MoleOut(); });
}

eng::Task Wave2::MoleOut() {
  ShowItem();
  PlaceAt(*mole, *flagStopMoleOut2);
  Show(*pit2);
  Hide(*earthMole);
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
  co_await Reach(mole, flagStopMoleIn2, kSpeedMole);
  MoleIn();
}

eng::Task Wave2::MoleIn() {
  NextWave();
  Hide(*pit);
  Hide(*pit2);
  PlaceAt(*boy, *mole);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
  BoyAtWaveThree();
}

void Wave2::BoyAtWaveThree() {
  Play(AUDIOS::SCREAM);
  Stop(AUDIOS::MOUNTAIN);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  PlaceAt(*cheetah, *boy);
  TurnInto(*cheetah);
  SetGravity(*stone4, kFall);
  PlayAni(*cheetah, Const::Cheetah::JUMP, false);
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*cheetah, Const::Cheetah::DIE, true);
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level16
