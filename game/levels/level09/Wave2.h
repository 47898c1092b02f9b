/*
 * Plays the scene with the three guards as coroutines paced by delays and awaited moves.
 * Introduction sets up the boy and the guards and ends by offering the cards; PassSequence or
 * FailSequence then plays out the choice. A pass hands over to RunToNextWave and, once the camera
 * has arrived, to CameraAtNextWave, which offers the next cards. A fail ends in ShowResult.
 */
#pragma once
#include <string_view>

#include "engine/tween/ShakeParams.h"
#include "game/const/Cheetah.h"
#include "game/const/Mantis.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level9 {

// Three guards stand before the boy. Pass: as a mantis he kicks them down one by one and runs on
// to the laser gate of wave 3. Fail: as a cheetah he is struck by a guard's electricity.
class Wave2 : public BoyWave {
  using Guard = Const::Security;

  static constexpr float kSpeedSecurityRun = 2;
  static constexpr float kSpeedMantisDart = 20;
  static constexpr eng::ShakeParams kElectrified{
      .duration = 10, .strength = 0.01f, .vibrato = 10, .randomness = 90};

  eng::Task Introduction() override {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    PlaceBoyAndCamera();
    Show(*security);
    Play(AUDIOS::BREATHING, true, 0.2f);
    co_await Reach(security, flagStopSecurityRun, kSpeedSecurityRun);
    GuardsStand();
    ShowOption();
  }

  void ShowBubble() {
    Show(*messageBoy);
    Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  }

  void GuardsStand() {
    PlayAni(*security1, Guard::IDLE, true);
    PlayAni(*security2, Guard::IDLE, true);
    PlayAni(*security3, Guard::IDLE, true);
  }
  // One of the mantis's kicks: its animation and the kick sound.
  void Kick(std::string_view hit) {
    PlayAni(*mantis, hit, false);
    Play(AUDIOS::KARATE);
  }
  // The guards are down: the boy runs on to the gate.
  eng::Task RunToNextWave() {
    NextWave();
    BackToBoy(*mantis);
    // The boy's run is not awaited, so it overlaps the camera's move below. The guards are hidden
    // on his arrival, whichever of the two finishes first.
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
      PlayAni(*boy, Boy::M20::OPEN_DOOR, true);
      Hide(*security);
    });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
    CameraAtNextWave();
  }

  eng::Task CameraAtNextWave() {
    ShowBubble();
    // The cards do not wait for the message, which stays up for one more second beside them.
    ShowOption();
    co_await Util::Delay(1);
    Hide(*messageBoy);
  }

  eng::Task PassSequence() override {
    TurnInto(*mantis);
    PlayAni(*mantis, Const::Mantis::IDLE2, false);
    co_await Util::Delay(1);
    Kick(Const::Mantis::HIT1);
    // The mantis shuttles between two flags, Fly, Hit, Fly, Hit, and the guards fall in the order
    // 1, 3, 2.
    co_await Reach(mantis, flagStopMantisFly, kSpeedMantisDart);
    Kick(Const::Mantis::HIT2);
    PlayAni(*security1, Guard::DIE, false);
    PlayAni(*security2, Guard::AFRAID, true);
    Util::SetTurnBack(*security2, 0);
    co_await Util::Delay(0.5f);
    Kick(Const::Mantis::HIT3);
    PlayAni(*security3, Guard::AFRAID, true);
    co_await Reach(mantis, flagStopMantisHit, kSpeedMantisDart);
    co_await Util::Delay(0.4f);
    Kick(Const::Mantis::HIT4);
    co_await Util::Delay(0.1f);
    PlayAni(*security3, Guard::DIE, false);
    co_await Util::Delay(0.4f);
    // This kick starts 0.5 s after HIT4 (0.1 + 0.4). Guard 2 falls only after another 0.3 s and
    // the dart back.
    Kick(Const::Mantis::HIT5);
    co_await Util::Delay(0.3f);
    co_await Reach(mantis, flagStopMantisFly, kSpeedMantisDart);
    PlayAni(*security2, Guard::DIE, false);
    co_await Util::Delay(0.1f);
    PlayAni(*mantis, Const::Mantis::IDLE2, false);
    ShowItem();
    co_await Util::Delay(0.1f);
    co_await Reach(mantis, flagStopMantisHit, kSpeedMantisDart);
    co_await Util::Delay(2);
    RunToNextWave();
  }

  // Counted from the start, the guard discharges at 0.5 s, the cheetah is struck at 1 s and the
  // result shows at 3 s. The shake is not awaited, so its length does not delay the result.
  eng::Task FailSequence() override {
    TurnInto(*cheetah);
    co_await Util::Delay(0.5f);
    PlayAni(*security1, Guard::ELECTRIC2, false);
    Play(AUDIOS::ELECTRIC);
    co_await Util::Delay(0.5f);
    ShowItem();
    PlayAni(*cheetah, Const::Cheetah::DIE, true);
    Show(*electric);
    Shake(*cheetah, kElectrified);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(security, security1, security2, security3, messageBoy, mantis, cheetah, electric);
  ENG_OBJECTS(flagStopSecurityRun, flagStopMantisFly, flagStopMantisHit);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level9
