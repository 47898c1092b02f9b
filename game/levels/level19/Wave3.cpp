#include "game/const/Mouse.h"
#include "game/const/Rhino.h"
#include "game/const/Robot.h"
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

namespace {

// The mouse's jump plays slower than authored.
constexpr float kJumpTimeScale = 0.7f;

}  // namespace

// The robot walks out of the gate at the boy. Pass: a mouse jumps into it, the robot shorts out
// and the boy runs off; the level is won. Fail: a rhino charges and the robot nets it.
class Wave3 : public GateWave {
  eng::Task Introduction() override {
    Show(*boy);
    PlaceAt(*boy, *flagBoyPosition);
    PlaceAt(MainCamera(), *flagCameraPosition);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRun, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMove, 2);
    OpenGate();
  }

  eng::Task MouseLanded() {
    ShowItem();
    Hide(*mouse);
    PlayAni(*robot, Const::Robot::SUDDEN, false);
    co_await Util::Delay(0.5f);
    Play(AUDIOS::ELECTRIC, false, 1);
    PlayAni(*robot, Const::Robot::DIE, false);
    co_await Util::Delay(2);
    PlaceAt(*boy, *mouse);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(boy, flagStopBoyRunOut, 2);
    ShowResult();
  }

  eng::Task NetLanded() {
    ShowItem();
    PlayAni(*robot, Const::Robot::IDLE, true);
    PlayAni(*rhino, Const::Rhino::DIE2, false);
    co_await Util::Delay(2);
    ShowResult();
  }

  eng::Task PassSequence() override {
    PlaceAt(*mouse, *boy);
    TurnInto(*mouse);
    co_await Util::Delay(0.5f);
    Util::SetAni(*mouse, std::string(Const::Mouse::JUMP), true, -1, kJumpTimeScale);
    co_await Util::Delay(0.2f);
    co_await Reach(mouse, flagStopMouseJump, 4);
    MouseLanded();
  }

  eng::Task FailSequence() override {
    TurnInto(*rhino);
    PlayAni(*robot, Const::Robot::SHOOT, false);
    co_await Util::Delay(0.5f);
    Show(*net);
    co_await Reach(net, flagStopNetMove, 4);
    NetLanded();
  }

  ENG_OBJECTS(boy, mouse, rhino, net, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMove, flagStopMouseJump, flagStopNetMove, flagStopBoyRunOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level19
