#include "game/const/Airplane.h"
#include "game/const/Dino.h"
#include "game/const/Elephant.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level17 {

namespace {

// The aircraft's tilt while it flies off.
constexpr float kTilt = 30;

}  // namespace

// The aircraft hovers over the boy. Pass: a dinosaur lashes out, the aircraft tilts away and the
// boy runs on to wave 3. Fail: an elephant is shocked and dies.
class Wave2 : public BoyWave {
  eng::Task Introduction() override {
    PlaceAt(*airplane, *flagAirplanePosition);
    PlayAni(*airplane, Const::Airplane::ANIM1, true);
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera, [this] {
      PlayAni(*airplane, Const::Airplane::ANIM2, true);
      PlayAni(*boy, Boy::M20::AFRAID, true);
    });
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*dino);
    PlayAni(*dino, Const::Dino::IDLE, true);
    co_await Util::Delay(0.5f);
    PlayAni(*dino, Const::Dino::LASH, true);
    co_await Util::Delay(0.5f);
    ShowItem();
    Util::SetRotate(*airplane, kTilt);
    MoveTo(*airplane, *flagStopAirplaneOut, 4, [this] {
      Util::SetRotate(*airplane, -kTilt);
      PlayAni(*airplane, Const::Airplane::ANIM1, true);
    });
    co_await Util::Delay(2);
    NextWave();
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, 2);
    ChangeAmount(0.01f);
    ShowOption();
  }

  eng::Task FailSequence() override {
    TurnInto(*elephant);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*elephant, Const::Elephant::DIE, true);
    Show(*electric);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(dino, elephant, airplane, electric, flagAirplanePosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopAirplaneOut, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level17
