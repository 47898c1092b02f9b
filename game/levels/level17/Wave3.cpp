/*
 * Plays the airfield's last wave, from the boy's arrival to the result. PassSequence and
 * FailSequence are alternatives: both fire rocket1, but towards different flags, and both lead to
 * ShowResult without a NextWave. Only the awaited moves hold a sequence up; the others run beside
 * it and finish in their callbacks.
 */
#include "game/const/Airplane.h"
#include "game/const/Dino.h"
#include "game/const/Pangolin.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level17 {

// Two rockets wait for the boy. Pass: a pangolin takes both blasts and walks out, and the level
// is won. Fail: a dinosaur is hit by a rocket and dies.
class Wave3 : public BoyWave {
  eng::Task Introduction() override {
    PlaceAt(*airplane, *flagAirplanePosition);
    PlaceBoyAndCamera();
    Show(*airplane);
    PlayAni(*airplane, Const::Airplane::ANIM1, true);
    PlayAni(*boy, Boy::M20::RUN, true);
    // Not awaited, so the camera and the boy move together; the cards wait for the boy alone.
    MoveTo(MainCamera(), *flagStopCameraMove, 2, [this] { ChangeAmount(0.01f); });
    co_await Reach(boy, flagStopBoyRun, 2);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    co_await Util::Delay(1);
    ShowOption();
  }

  eng::Task DinoHit() {
    Show(*explosion3);
    Hide(*rocket1);
    PlayAni(*dino, Const::Dino::DIE, false);
    ShowItem();
    co_await Util::Delay(2);
    ShowResult();
  }

  eng::Task PassSequence() override {
    PlaceAt(*pangolin, *boy);
    TurnInto(*pangolin);
    MoveTo(*rocket1, *flagStopRocket1Fly, 4, [this] {
      Show(*explosion1);
      Hide(*rocket1);
    });
    // The second rocket starts half a second after the first, whether or not that one has hit.
    co_await Util::Delay(0.5f);
    MoveTo(*rocket2, *flagStopRocket2Fly, 4, [this] {
      Show(*explosion2);
      Hide(*rocket2);
    });
    ShowItem();
    PlayAni(*pangolin, Const::Pangolin::ATTACK, true);
    // The result waits for the pangolin's arrival, not for either blast.
    co_await Reach(pangolin, flagStopPangolinOut, 4);
    ShowResult();
  }

  eng::Task FailSequence() override {
    PlaceAt(*dino, *boy);
    TurnInto(*dino);
    PlayAni(*dino, Const::Dino::IDLE, true);
    co_await Util::Delay(1);
    co_await Reach(rocket1, flagStopRocket3Fly, 4);
    DinoHit();
  }

  ENG_OBJECTS(pangolin, dino, airplane, rocket1, rocket2, explosion1, explosion2, explosion3);
  ENG_OBJECTS(flagAirplanePosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopRocket1Fly, flagStopRocket2Fly, flagStopRocket3Fly, flagStopPangolinOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level17
