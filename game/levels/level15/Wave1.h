#pragma once
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/const/Turtle.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level15 {

// After a scream the boy stands afraid. Pass: he becomes a deer and the top of a tree breaks off
// and falls; he turns back and runs on to wave 2. Fail: he becomes a turtle, which dies.
class Wave1 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, flagStopBoyRun, kSpeedBoyRun);
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    ShowOption();
  }

  // The tree top leaves its tree for the tree's parent, where it stays where it is drawn, and falls
  // as a body whose box fits its drawing; it stays inside the level and goes with it.
  void DropTreeTop() {
    eng::Object* tree = treeTop->Parent();
    treeTop->SetParent(tree ? tree->Parent() : nullptr);
    treeTop->AddComponent<eng::Rigidbody2D>();
    treeTop->AddComponent<eng::BoxCollider2D>();
  }

  eng::Task PassSequence() override {
    TurnInto(*deer);
    DropTreeTop();
    co_await Util::Delay(1);
    ShowItem();
    co_await Util::Delay(1);
    NextWave();
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
    ShowOption();
  }

  eng::Task FailSequence() override {
    Hide(*pointCollider);
    TurnInto(*turtle);
    co_await Util::Delay(0.5f);
    co_await EndWith(*turtle, Const::Turtle::DIE, false, 1);
  }

  ENG_OBJECTS(deer, turtle, treeTop, pointCollider, flagStopBoyRun);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level15
