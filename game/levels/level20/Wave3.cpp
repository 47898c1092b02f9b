#include "engine/math/Vec.h"
#include "game/const/Doctor.h"
#include "game/const/Dragon.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level20 {

namespace {

constexpr float kSpeedNet = 6;
// The thrown net flies tilted and flattened.
constexpr float kNetTilt = -60;
constexpr eng::Vec3 kNetScale{1, 0.7f, 0.7f};

}  // namespace

// The boy runs in before a guard and the doctor. Pass: as a dragon he burns them both and the
// level, the last of the map, is won. Fail: as a dinosaur he is caught under the guard's net.
class Wave3 : public BoyWave {
  eng::Task Introduction() override {
    PlayAni(*security, Const::Security::IDLE, true);
    PlayAni(*doctor, Const::Doctor::IDLE_MACHINE, true);
    PlaceAt(*security, *flagSecurityPosition);
    PlaceAt(*net, *flagNetPosition);
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera,
                   [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    ShowOption();
  }

  eng::Task NetArrived() {
    ShowItem();
    co_await Util::Delay(1);
    ShowResult();
  }

  eng::Task PassSequence() override {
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
  eng::Task FailSequence() override {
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

  ENG_OBJECTS(dragon, dino, security, doctor, net, fire);
  ENG_OBJECTS(flagSecurityPosition, flagNetPosition, flagStopBoyRun, flagStopCameraMove, flagStopNetMove);
  // The one animated guard of this wave (the guards' group is Wave1's and Wave2's `security`).
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level20
