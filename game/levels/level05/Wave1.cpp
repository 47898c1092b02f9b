#include "game/levels/level05/Wave1.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/const/Boy2.h"
#include "game/const/Common.h"
#include "game/const/Dino.h"
#include "game/const/Security.h"
#include "game/const/Tiger.h"
#include "game/waves/Util.h"

namespace Map2::Level5 {

namespace {

using AUDIOS = Const::Common::AUDIOS;
using Boy = Const::Boy2::M20;
using Const::Security;

// Every move of this wave steps twice the frame's duration.
constexpr float kSpeed = 2;

}  // namespace

void Wave1::Start() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  // The cards wait for the camera alone, whatever the boy and the guards are doing.
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeed, [this] { ShowOption(); });
  MoveTo(*boy, *flagStopBoyRun, kSpeed, [this] { BoyStopped(); });
}

std::vector<eng::Object*> Wave1::Guards() const { return {&*security1, &*security2, &*security3}; }

eng::Task Wave1::BoyStopped() {
  PlayAni(*boy, Boy::AFRAID, true);
  // Ended by the next arrival of any move.
  Play(AUDIOS::BREATHING, true, 0.2f);
  co_await Reach(security, flagStopSecurityRun, kSpeed);
  GuardsArrived();
}

void Wave1::GuardsArrived() {
  for (eng::Object* guard : Guards()) PlayAni(*guard, Security::IDLE, true);
}

eng::Task Wave1::PassSequence() {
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
  TurnInto(*boy);
  PlayAni(*boy, Boy::RUN, true);
  co_await Reach(boy, flagStopBoyRunOut, kSpeed);
  ShowResult();
}

eng::Task Wave1::FailSequence() {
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level5
