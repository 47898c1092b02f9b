#include "game/const/Cheetah.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level16 {

namespace {

constexpr float kSpeedMole = 1;
constexpr float kFall = 1;

}  // namespace

// Stones fall. Pass: a mole digs through two holes and turns back into the boy further on, who
// runs on to wave 3 and screams. Fail: a cheetah jumps and dies while a fourth stone falls.
class Wave2 : public BoyWave {
  // The cards show with whichever of the boy and the camera arrives first; the second call changes
  // nothing.
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera, [this] {
      PlayAni(*boy, Boy::M20::AFRAID, true);
      StonesFall();
      ShowOption();
    });
    ShowOption();
  }

  void StonesFall() {
    SetGravity(*stone1, kFall);
    SetGravity(*stone2, kFall);
    SetGravity(*stone3, kFall);
  }

  eng::Task MoleOut() {
    ShowItem();
    PlaceAt(*mole, *flagStopMoleOut2);
    Show(*pit2);
    Hide(*earthMole);
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
    co_await Reach(mole, flagStopMoleIn2, kSpeedMole);
    MoleIn();
  }

  eng::Task MoleIn() {
    NextWave();
    Hide(*pit);
    Hide(*pit2);
    BackToBoy(*mole);
    co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
    BoyAtWaveThree();
  }

  void BoyAtWaveThree() {
    Play(AUDIOS::SCREAM);
    Stop(AUDIOS::MOUNTAIN);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  }

  void OnPass() override {
    TurnInto(*mole);
    Show(*pit);
    SetGravity(*stone4, kFall);
    MoveTo(*mole, *flagStopMoleOut, kSpeedMole, [this] { MoleOut(); });
  }

  eng::Task FailSequence() override {
    PlaceAt(*cheetah, *boy);
    TurnInto(*cheetah);
    SetGravity(*stone4, kFall);
    PlayAni(*cheetah, Const::Cheetah::JUMP, false);
    co_await Util::Delay(1);
    co_await EndWith(*cheetah, Const::Cheetah::DIE, true, 2);
  }

  ENG_OBJECTS(mole, cheetah, stone1, stone2, stone3, stone4, pit, pit2, earthMole, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMove, flagStopMoleOut, flagStopMoleOut2);
  ENG_OBJECTS(flagStopMoleIn2, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level16
