#include "game/const/Cheetah.h"
#include "game/const/Elephant.h"
#include "game/const/WoodBridge.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level14 {

namespace {

constexpr float kSpeedCameraEntry = 1;
constexpr float kSpeedFollowElephant = 2;

}  // namespace

// The boy runs onto a wooden bridge, screams, and the bridge starts to break under him.
// Pass: an elephant falls with the bridge, crawls up and climbs out with the camera following, and
// the boy runs on to the plant of wave 2. Fail: a cheetah falls with the bridge and dies.
class Wave1 : public BoyWave {
  // The boy runs with the animation his object starts with.
  eng::Task Introduction() override {
    co_await RunIn(*flagStopBoyRun, kSpeedBoyRun, flagStopCameraMoveWithBoyRun, kSpeedCameraEntry,
                   [this] { BoyOnBridge(); });
    ShowOption();
  }

  void BoyOnBridge() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M210::IDLE, true);
    PlayAni(*woodBridge, Const::WoodBridge::BREAK, true);
  }

  // The camera's arrival loads and shows the wave 2 cards and the elephant's hides the cards of the
  // moment, so the scene lets the elephant arrive first.
  eng::Task PassSequence() override {
    PlaceAt(*elephant, *boy);
    TurnInto(*elephant, 2);
    SetGravity(*woodBridge, 1);
    PlayAni(*elephant, Const::Elephant::FALL, false);
    co_await Util::Delay(0.5f);
    PlayAni(*elephant, Const::Elephant::CRAWL, false);
    ShowItem();
    co_await Util::Delay(0.3f);
    Hide(*mask);
    MoveTo(MainCamera(), *flagStopCameraMoveWithElephantJump, kSpeedFollowElephant, [this] {
      NextWave();
      ShowOption();
    });
    MoveTo(*elephant, *flagStopElephantJump, kSpeedFollowElephant, [this] { HideOption(); });
    co_await Util::Delay(0.2f);
    Util::SetAniDefault(*woodBridge);
    co_await Util::Delay(1.8f);
    BackToBoy(*flagBoyPositionNextWave);
    co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
    PlayAni(*boy, Boy::M211::IDLE, true);
  }

  eng::Task FailSequence() override {
    TurnInto(*cheetah);
    co_await Util::Delay(0.5f);
    SetGravity(*cheetah, 1);
    SetGravity(*woodBridge, 1);
    co_await Util::Delay(0.5f);
    Util::SetAniDefault(*woodBridge);
    co_await Util::Delay(0.2f);
    ShowItem();
    PlayAni(*cheetah, Const::Cheetah::FALL, false);
    co_await Util::Delay(1);
    PlayAni(*cheetah, Const::Cheetah::DIE, true);
    ShowResult();
  }

  ENG_OBJECTS(elephant, cheetah, woodBridge, mask, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMoveWithBoyRun, flagStopElephantJump, flagStopCameraMoveWithElephantJump);
  ENG_OBJECTS(flagBoyPositionNextWave, flagStopBoyRunNextWave);
};

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level14
