#pragma once
#include <vector>

#include "game/const/Dino.h"
#include "game/const/Security.h"
#include "game/const/Tiger.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level5 {

// The only wave of Level 5. The camera pans while the boy runs in and stops in fear and three
// guards run up; the cards show when the camera arrives. Pass: the dinosaur stamps, the ground
// shakes, the guards flee and the boy runs off. Fail: a guard strikes the tiger with electricity.
// Every start, a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines stepping twice the frame's duration; the sequences are
// detached tasks.
class Wave1 : public BoyWave {
  using Security = Const::Security;

  // Every move of this wave steps twice the frame's duration.
  static constexpr float kSpeed = 2;

  // Places the boy and the camera and starts the pan and the boy's run.
  void Start() override {
    PlaceBoyAndCamera();
    // The cards wait for the camera alone, whatever the boy and the guards are doing.
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeed, [this] { ShowOption(); });
    MoveTo(*boy, *flagStopBoyRun, kSpeed, [this] { BoyStopped(); });
  }

  // The three guards, in field order.
  std::vector<eng::Object*> Guards() const { return {&*security1, &*security2, &*security3}; }

  eng::Task BoyStopped() {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    // Ended by the next arrival of any move.
    Play(AUDIOS::BREATHING, true, 0.2f);
    co_await Reach(security, flagStopSecurityRun, kSpeed);
    GuardsArrived();
  }

  void GuardsArrived() {
    for (eng::Object* guard : Guards()) PlayAni(*guard, Security::IDLE, true);
  }

  eng::Task PassSequence() override {
    TurnInto(*dino);
    for (eng::Object* guard : Guards()) PlayAni(*guard, Security::AFRAID, true);
    co_await Util::Delay(1);
    PlayAni(*dino, Const::Dino::STAMP, false);
    ShakeCamera();
    co_await Util::Delay(0.5f);
    Util::SetTurnBack(*security1, 0);
    Util::SetTurnBack(*security2, 180);
    Util::SetTurnBack(*security3, 180);
    for (eng::Object* guard : Guards()) PlayAni(*guard, Security::RUN_AFRAID, true);
    MoveTo(*security, *flagStopSecurityRunOut, kSpeed, [] {});
    ShowItem();
    co_await Util::Delay(1);
    PlayAni(*dino, Const::Dino::IDLE, true);
    co_await Util::Delay(0.5f);
    StopShakeCamera();
    co_await RunOff(flagStopBoyRunOut, kSpeed);
  }

  eng::Task FailSequence() override {
    TurnInto(*tiger);
    co_await Util::Delay(0.5f);
    ShowItem();
    PlayAni(*security1, Security::ELECTRIC2, false);
    Play(AUDIOS::ELECTRIC, false, 1);
    co_await Util::Delay(0.5f);
    PlayAni(*tiger, Const::Tiger::ELECTRIC, true);
    Show(*electric);
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(dino, tiger, security, security1, security2, security3, electric, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRun, flagStopSecurityRun, flagStopBoyRunOut, flagStopSecurityRunOut);
};

}  // namespace Map2::Level5
