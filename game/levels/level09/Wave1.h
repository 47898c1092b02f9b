#pragma once
#include "game/const/Security.h"
#include "game/const/Shark.h"
#include "game/const/Whale.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level9 {

// A door falls away, the boy crawls forward and falls into the water among three shark machines.
// Pass: as a whale he sends the machines away, and the guards of wave 2 run up. Fail: as a shark
// he is torn apart by the machines.
class Wave1 : public BoyWave {
  static constexpr float kSpeedBoyCrawl = 1;
  static constexpr float kSpeedBoyFall = 3;
  static constexpr float kSpeedMachinesOut = 4;
  static constexpr float kSpeedMachinesAttack = 2;
  static constexpr float kSpeedSecurityRun = 2;
  // Each machine turns away by this much (degrees) before the group leaves.
  static constexpr float kMachineTurn = 20;

  eng::Task Introduction() override {
    SetGravity(*door, 1);
    co_await RunIn(Boy::M20::CREEP, flagStopBoyCrawl, kSpeedBoyCrawl);
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::FALL, true);
    co_await Reach(boy, flagStopBoyFall, kSpeedBoyFall);
    ShowBubble();
    ShowOption();
  }

  void ShowBubble() {
    Show(*messageBoy);
    Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  }
  // The camera has reached wave 2: the boy stands before the guards as they run up.
  eng::Task OnNextWave() {
    NextWave();
    PlaceAt(*boy, *flagBoyPositionNextWave);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    Show(*security);
    co_await Reach(security, flagStopSecurityRun, kSpeedSecurityRun);
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*security2, Const::Security::IDLE, true);
    PlayAni(*security3, Const::Security::IDLE, true);
    ShowOption();
  }

  eng::Task PassSequence() override {
    Hide(*messageBoy);
    TurnInto(*whale);
    ShowItem();
    Util::SetTurnBack(*sharkMachine3, 0);
    Util::SetRotate(*sharkMachine1, kMachineTurn);
    Util::SetRotate(*sharkMachine2, kMachineTurn);
    Util::SetRotate(*sharkMachine3, kMachineTurn);
    MoveTo(*sharkMachine, *flagStopSharkMachineMoveOut, kSpeedMachinesOut);
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { OnNextWave(); });
    Show(*water);
    co_await Util::Delay(0.5f);
    PlayAni(*whale, Const::Whale::IDLE2, true);
  }

  eng::Task FailSequence() override {
    Hide(*messageBoy);
    TurnInto(*shark);
    ShowItem();
    PlayAni(*sharkMachine1, Const::Shark::ATTACK, true);
    PlayAni(*sharkMachine2, Const::Shark::ATTACK, true);
    PlayAni(*sharkMachine3, Const::Shark::ATTACK, true);
    MoveTo(*sharkMachine1, *flagStopSharkMachineMove, kSpeedMachinesAttack);
    MoveTo(*sharkMachine2, *flagStopSharkMachineMove, kSpeedMachinesAttack);
    MoveTo(*sharkMachine3, *flagStopSharkMachineMove, kSpeedMachinesAttack, [this] {
      Hide(*sharkMachine1);
      Hide(*sharkMachine2);
      Hide(*sharkMachine3);
      Hide(*shark);
      Show(*sharkDie);
    });
    PlayAni(*shark, Const::Shark::AFRAID, true);
    // The result comes 2 s after the tap whether or not the machines have reached the shark.
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(whale, shark, door, sharkMachine, sharkMachine1, sharkMachine2, sharkMachine3, security);
  ENG_OBJECTS(security1, security2, security3, sharkDie, water, messageBoy);
  ENG_OBJECTS(flagStopBoyCrawl, flagStopBoyFall, flagStopSharkMachineMove);
  ENG_OBJECTS(flagStopSharkMachineMoveOut, flagStopCameraMove, flagBoyPositionNextWave, flagStopSecurityRun);
};

}  // namespace Map2::Level9
