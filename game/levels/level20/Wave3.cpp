#include "game/levels/level20/Wave3.h"

#include "engine/math/Vec.h"
#include "game/const/Boy2.h"
#include "game/const/Doctor.h"
#include "game/const/Dragon.h"
#include "game/const/Security.h"
#include "game/waves/Util.h"

namespace Map2::Level20 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedNet = 6;
// The thrown net flies tilted and flattened.
constexpr float kNetTilt = -60;
constexpr eng::Vec3 kNetScale{1, 0.7f, 0.7f};

}  // namespace

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlayAni(*security, Const::Security::IDLE, true);
  PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
  PlaceAt(*security, *flagSecurityPosition);
  PlaceAt(*net, *flagNetPosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::AFRAID, true); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { ShowOption(); });
}

eng::Task Wave3::PassSequence() {
  TurnInto(*dragon);
  co_await Util::Delay(1);
  PlayAni(*dragon, Const::Dragon::FIRE2, false);
  co_await Util::Delay(0.5f);
  ShowItem();
  Show(*fire);
  PlayAni(*doctor, Const::Doctor::DIE_FIRE, false);
  PlayAni(*security, Const::Security::DIE, false);
  co_await Util::Delay(1);
  Hide(*fire);
  ShowResult();
}

// No death animation: the net lands, the result shows and the popup follows.
eng::Task Wave3::FailSequence() {
  TurnInto(*dino);
  co_await Util::Delay(1);
  PlayAni(*security, Const::Security::NET, false);
  co_await Util::Delay(0.3f);
  Show(*net);
  Util::SetRotate(*net, kNetTilt);
  net->SetLocalScale(kNetScale);
  co_await Reach(net, flagStopNetMove, kSpeedNet);
  NetArrived();
}

eng::Task Wave3::NetArrived() {
  ShowItem();
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level20
