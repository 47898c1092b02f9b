#include "game/levels/level07/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Mouse.h"
#include "game/waves/Util.h"

namespace Map2::Level7 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedCockroachRun = 3;
constexpr float kSpeedMouseRun = 2;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Add("speedBoyCrawl", &Wave2::speedBoyCrawl);
  f.Require("boy", &Wave2::boy);
  f.Require("cockroach", &Wave2::cockroach);
  f.Require("mouse", &Wave2::mouse);
  f.Require("smokeFire", &Wave2::smokeFire);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagStopBoyCrawl", &Wave2::flagStopBoyCrawl);
  f.Require("flagStopCockroachRun", &Wave2::flagStopCockroachRun);
  f.Require("flagStopMouseRun", &Wave2::flagStopMouseRun);
}

void Wave2::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

// The crawl is longer than the 2 s wait (the flags), as in Wave1's hand-over.
eng::Task Wave2::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::CREEP, true);
  MoveTo(*boy, *flagStopBoyCrawl, speedBoyCrawl, [this] {
    PlayAni(*boy, Boy::M20::IDLE_SMOKE, true);
    ShowOption();
  });
  co_await Util::Delay(2);
  PlayAni(*boy, Boy::M20::CREEP_SMOKE, true);
  Show(*smokeFire);
}

void Wave2::ShowCockroach() { TurnInto({&*boy, &*cockroach, &*mouse}, *cockroach, 1); }

void Wave2::ShowMouse() { TurnInto({&*boy, &*cockroach, &*mouse}, *mouse, 1); }

eng::Task Wave2::PassSequence() {
  ShowCockroach();
  co_await Util::Delay(0.5f);
  ShowItem();
  MoveTo(*cockroach, *flagStopCockroachRun, kSpeedCockroachRun, [this] { ShowResult(); });
}

eng::Task Wave2::FailSequence() {
  ShowMouse();
  co_await Util::Delay(0.5f);
  PlayAni(*mouse, Const::Mouse::WALK, true);
  MoveTo(*mouse, *flagStopMouseRun, kSpeedMouseRun, [this] { Choke(); });
}

eng::Task Wave2::Choke() {
  ShowItem();
  PlayAni(*mouse, Const::Mouse::CHOKE, false);
  co_await Util::Delay(3);
  ShowResult();
}

}  // namespace Map2::Level7
