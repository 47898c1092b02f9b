#include "game/levels/level15/Wave1.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/const/Boy2.h"
#include "game/const/Turtle.h"
#include "game/waves/Util.h"

namespace Map2::Level15 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::AFRAID, true);
  ShowOption();
}

// The tree top leaves its tree for the tree's parent, where it stays where it is drawn, and falls
// as a body whose box fits its drawing; it stays inside the level and goes with it.
void Wave1::DropTreeTop() {
  eng::Object* tree = treeTop->Parent();
  treeTop->SetParent(tree ? tree->Parent() : nullptr);
  treeTop->AddComponent<eng::Rigidbody2D>();
  treeTop->AddComponent<eng::BoxCollider2D>();
}

eng::Task Wave1::PassSequence() {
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

eng::Task Wave1::FailSequence() {
  Hide(*pointCollider);
  TurnInto(*turtle);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*turtle, Const::Turtle::DIE, false);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level15
