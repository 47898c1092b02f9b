#include "game/levels/level09/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Security.h"
#include "game/const/Shark.h"
#include "game/const/Whale.h"
#include "game/waves/Util.h"

namespace Map2::Level9 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBoyCrawl = 1;
constexpr float kSpeedBoyFall = 3;
constexpr float kSpeedMachinesOut = 4;
constexpr float kSpeedMachinesAttack = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedSecurityRun = 2;
// Each machine turns away by this much (degrees) before the group leaves.
constexpr float kMachineTurn = 20;

}  // namespace

eng::Task Wave1::Introduction() {
  SetGravity(*door, 1);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::CREEP, true);
  co_await Reach(boy, flagStopBoyCrawl, kSpeedBoyCrawl);
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::FALL, true);
  co_await Reach(boy, flagStopBoyFall, kSpeedBoyFall);
  ShowBubble();
  ShowOption();
}

void Wave1::ShowBubble() {
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
}

eng::Task Wave1::PassSequence() {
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

eng::Task Wave1::OnNextWave() {
  NextWave();
  PlaceAt(*boy, *flagBoyPositionNextWave);
  TurnInto(*boy);
  PlayAni(*boy, Boy::AFRAID, true);
  Show(*security);
  co_await Reach(security, flagStopSecurityRun, kSpeedSecurityRun);
  PlayAni(*security1, Const::Security::IDLE, true);
  PlayAni(*security2, Const::Security::IDLE, true);
  PlayAni(*security3, Const::Security::IDLE, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level9
