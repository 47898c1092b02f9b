#include "game/const/Cow.h"
#include "game/const/Doctor.h"
#include "game/const/Gecko.h"
#include "game/const/Robot.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level10 {

namespace {

constexpr float kSpeedCameraNextWave = 1;
constexpr float kSpeedTeam2 = 1;
constexpr float kSpeedDoctorRun = 1;

}  // namespace

// The boy runs in and stops, afraid, before the doctor. Pass: as a cow he butts the doctor away and
// the robots roll in for wave 2. Fail: as a gecko he is caught by the doctor.
class Wave1 : public BoyWave {
  // The introduction, when this is the stored wave.
  // The boy runs in with the animation his scene object starts with.
  void Start() override {
    if (!IsCurrentWave()) return;
    PlaceBoyAndCamera();
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
      PlayAni(*boy, Boy::M20::AFRAID, true);
      ShowOption();
    });
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera);
  }

  eng::Task PassSequence() override {
    TurnInto(*cow);
    co_await Util::Delay(1);
    PlayAni(*cow, Const::Cow::BUTT, false);
    ShowItem();
    co_await Util::Delay(0.3f);
    PlayAni(*doctor1, Const::Doctor::FLY, false);
    co_await Util::Delay(1);
    Hide(*doctor1);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
    PlayAni(*boy, Boy::M20::RUN, true);
    TurnInto(*boy);
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCameraNextWave, [this] {
      PlayAni(*boy, Boy::M20::AFRAID, true);
      ShowOption();
    });
    Play(AUDIOS::ROBOT, true);
    MoveTo(*team2, *flagStopTeam2Move, kSpeedTeam2, [this] {
      PlayAni(*robot1, Const::Robot::IDLE, true);
      PlayAni(*robot2, Const::Robot::IDLE, true);
    });
    // The wave-2 cards are made now; the camera's arrival shows them.
    NextWave();
  }

  eng::Task FailSequence() override {
    TurnInto(*gecko);
    co_await Util::Delay(1);
    PlayAni(*doctor1, Const::Doctor::CATCH, true);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*gecko, Const::Gecko::IDLE, true);
    co_await Util::Delay(1);
    PlayAni(*doctor1, Const::Doctor::RUN_MACHINE, true);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    MoveTo(*doctor1, *flagStopDoctorRun, kSpeedDoctorRun,
           [this] { PlayAni(*doctor1, Const::Doctor::SHOUT, true); });
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(cow, gecko, doctor1, team2, robot1, robot2, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopDoctorRun, flagCameraPositionNextWave, flagStopCameraMoveNextWave, flagStopTeam2Move);
};

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level10
