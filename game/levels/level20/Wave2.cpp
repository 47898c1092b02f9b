#include "game/const/Bear.h"
#include "game/const/Doctor.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level20 {

namespace {

constexpr float kSpeedSecurityRun = 2;
constexpr float kSpeedSnake = 4;
constexpr float kSpeedNet = 8;

}  // namespace

// The guards stand before the boy. Pass: as a snake he glides away and runs on to the guard and
// the doctor of wave 3. Fail: as a bear he attacks and dies under a guard's net.
class Wave2 : public BoyWave {
  // The boy runs on the spot while the guards run up.
  eng::Task Introduction() override {
    PlaceBoyAndCamera();
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(security, flagStopSecurityRun, kSpeedSecurityRun);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  }

  // The snake is away: the boy runs on to the guard and the doctor.
  eng::Task OnNextWave() {
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
    PlaceAt(*security1, *flagSecurityPositionNextWave);
    PlaceAt(*net, *flagNetPositionNextWave);
    PlaceAt(*boy, *flagBoyPositionNextWave);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*snake);
    co_await Util::Delay(0.5f);
    ShowItem();
    co_await Reach(snake, flagStopSnakeMove, kSpeedSnake);
    NextWave();
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    OnNextWave();
  }

  eng::Task FailSequence() override {
    TurnInto(*bear);
    PlayAni(*bear, Const::Bear::ATTACK, false);
    PlayAni(*security1, Const::Security::NET, false);
    co_await Util::Delay(0.5f);
    Show(*net);
    co_await Reach(net, flagStopNetMove, kSpeedNet);
    EndWith(*bear, Const::Bear::DIE, false, 1);
  }

  ENG_OBJECTS(snake, bear, security, security1, security2, doctor, net, flagStopCameraMove);
  ENG_OBJECTS(flagStopSecurityRun, flagStopNetMove, flagStopSnakeMove, flagSecurityPositionNextWave);
  ENG_OBJECTS(flagNetPositionNextWave, flagBoyPositionNextWave, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level20
