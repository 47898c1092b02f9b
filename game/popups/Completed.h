#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/UiText.h"
#include "game/const/CompleteType.h"
#include "game/popups/TextCounter.h"

// The level-complete popup's root. On creation it shows the level's character, counts the coin
// balance up by the level reward and then offers the continue control; the claim control adds
// five times the reward (after offering a rewarded advert, which never decides the reward) and
// moves on 3 s after the player is back from the advert. The reward is stored as the popup opens.
// Whichever way the level is left (either control, the menu, the pause panel, the end of the run)
// the game advances exactly once. After the map's last level a short ending shows before the map
// starts again.
class Completed : public eng::Component {
 public:
  static constexpr int kReward = 50;
  static constexpr int kClaimReward = 5 * kReward;
  static constexpr float kEndingSeconds = 4;

  Completed();

  static void Fields(eng::FieldList<Completed>& f) {
    f.Add("dog", &Completed::dog);
    f.Add("dogFoot", &Completed::dogFoot);
    f.Add("boy2", &Completed::boy2);
    f.Add("scoreDog", &Completed::scoreDog);
    f.Add("scoreBoy", &Completed::scoreBoy);
    f.Add("bone", &Completed::bone);
    f.Add("girl3", &Completed::girl3);
    f.Add("textScore", &Completed::textScore);
    f.Add("rotation", &Completed::rotation);
    f.Add("fireCracker", &Completed::fireCracker);
    f.Add("tapToContinueButton", &Completed::tapToContinueButton);
    f.Add("ending", &Completed::ending);
    f.Add("endingText", &Completed::endingText);
  }

  // The continue control: the next level.
  void OnContinue();
  // The claim control, once per popup and not after the popup has been left.
  void OnClaim();
  // The menu control: stores the next level and opens the "Menu" scene, unless the popup has
  // already been left.
  void BackToMenu();

 protected:
  // The reward sequence.
  void Awake() override;
  // Keeps the advance when the popup goes by any other way; stops the two win sounds.
  void OnDestroy() override;

 private:
  eng::Task Reward();
  eng::Task Claim();
  void FollowCamera();
  void ShowCharacter(Const::COMPLETE_TYPE type);
  // Adds `amount` to the stored balance and counts the text up to it over a second, once no
  // advert covers the popup.
  void AddCoins(int amount);
  void StoreCoins(int amount);
  void ShowBalance();
  static bool IsLastLevel();
  static void MarkMapDone();
  eng::Task ShowEnding();
  // The next level into Data, once.
  void StoreAdvance();
  void CountUp();
  eng::Task CountAfterAdvert();
  static bool AdvertOnScreen();
  // NextWave (after the ending on the last level), unless the popup has already been left.
  void Advance();

  eng::Ref<eng::Object> dog;
  eng::Ref<eng::Object> dogFoot;
  eng::Ref<eng::Object> boy2;
  eng::Ref<eng::Object> scoreDog;
  eng::Ref<eng::Object> scoreBoy;
  eng::Ref<eng::Object> bone;
  eng::Ref<eng::Object> girl3;
  eng::Ref<eng::UiText> textScore;
  eng::Ref<eng::Object> rotation;
  eng::Ref<eng::Object> fireCracker;
  eng::Ref<eng::Object> tapToContinueButton;
  eng::Ref<eng::Object> ending;  // optional: the end of the map
  eng::Ref<eng::UiText> endingText;
  bool isClick = false;
  bool isLeaving = false;  // the popup's one way out (next level or menu) has been taken
  bool isAdvanced = false;  // the next level is loaded or stored
  bool isCountWaiting = false;  // a count waits for an advert to close
  int counted = 0;              // the balance the text shows or is counting to
  int wonLevel = -1;            // the level index this popup rewards
  eng::Ref<TextCounter> scoreCounter;
};
