#include "game/popups/Completed.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/core/MapData.h"
#include "game/popups/TextCounter.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/waves/Util.h"

using Const::COMPLETE_TYPE;
using AUDIOS = Const::Common::AUDIOS;

Completed::Completed() {
  Expose("OnContinue", [this] { OnContinue(); });
  Expose("OnClaim", [this] { OnClaim(); });
  Expose("BackToMenu", [this] { BackToMenu(); });
}

void Completed::Awake() { StartRoutine(Reward()); }

eng::Task Completed::Reward() {
  FollowCamera();
  Data& data = Data::Require();
  if (LevelData* level = data.CurrentLevelData())
    ShowCharacter(level->type);
  else
    spdlog::warn("level-complete popup: no current level data, so no character is shown");
  textScore->SetText(std::to_string(data.Coin()));
  counted = data.Coin();
  scoreCounter = eng::Ref<TextCounter>(textScore->object().GetComponent<TextCounter>());
  if (!scoreCounter) throw std::logic_error("level-complete popup: textScore carries no TextCounter");
  if (AudioController* audio = AudioController::Instance()) {
    audio->Play(AUDIOS::WIN_POPUP, false, 1);
    audio->Play(AUDIOS::WIN_POPUP_ADDED, false, 1);
  }
  AnalyticsController::CompleteTheLevel();
  // Won is won: the reward is kept however soon the player leaves, the text counts it up later.
  StoreCoins(kReward);
  wonLevel = data.IndexLevel();
  if (IsLastLevel()) MarkMapDone();
  co_await Util::Delay(1);
  ShowBalance();
  co_await Util::Delay(1);
  tapToContinueButton->SetActive(true);
}

bool Completed::IsLastLevel() {
  const Data& data = Data::Require();
  const MapData* map = data.CurrentMapData();
  return map && data.IndexLevel() == static_cast<int>(map->listLevel.size()) - 1;
}

// The highest level reached goes one past the last index, which the level grid reads as every
// level passed; the store's keys stay as they are.
void Completed::MarkMapDone() {
  Data& data = Data::Require();
  const int levels = static_cast<int>(data.CurrentMapData()->listLevel.size());
  if (data.IndexPassed() < levels) data.SetIndexPassed(levels);
}

void Completed::FollowCamera() {
  eng::Camera* camera = eng::Camera::Main(world());
  if (!camera) {
    spdlog::warn("level-complete popup: no main camera, so it stays where it was made");
    return;
  }
  eng::Object& popup = object();
  // Canvases are laid out in screen pixels: they stay put while the world-space part follows.
  std::vector<std::pair<eng::Object*, eng::Vec3>> canvases;
  for (const auto& child : popup.Children())
    if (child->GetComponent<eng::Canvas>()) canvases.emplace_back(child.get(), child->Position());
  const eng::Vec3 at = popup.Position();
  // The camera's x is added to the popup's own: at x 1 with the camera at 10 it lands on 11.
  // Height is kept and depth becomes 0.
  popup.SetPosition({at.x + camera->object().Position().x, at.y, 0});
  for (auto& [canvas, position] : canvases) canvas->SetPosition(position);

  // Viewport 0.5, 0.5 is the middle of the view; the two effects below sit a little higher, at
  // 0.6. These are set after the popup has moved, since moving the parent would carry them along.
  boy2->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 1}));
  const eng::Vec3 top = camera->ViewportToWorldPoint({0.5f, 0.6f, 1});
  rotation->SetPosition(top);
  fireCracker->SetPosition(top);
}

void Completed::ShowCharacter(COMPLETE_TYPE type) {
  std::vector<eng::Ref<eng::Object>*> shown;
  // A value outside these cases leaves the list empty, so it ends in the warning and nothing is
  // switched on.
  switch (type) {
    case COMPLETE_TYPE::DOG:
      shown = {&dog, &scoreDog, &bone};
      break;
    case COMPLETE_TYPE::DOG_FOOT:
      shown = {&dogFoot, &scoreDog, &bone};
      break;
    case COMPLETE_TYPE::BOY2:
      shown = {&boy2, &scoreBoy};
      break;
    case COMPLETE_TYPE::GIRL3:
      shown = {&girl3, &scoreBoy};
      break;
  }
  if (shown.empty()) spdlog::warn("level-complete popup: unknown complete type {}", static_cast<int>(type));
  for (eng::Ref<eng::Object>* part : shown) (*part)->SetActive(true);
}

void Completed::StoreCoins(int amount) {
  Data& data = Data::Require();
  data.SetCoin(eng::SaturatingAdd(data.Coin(), amount));
}

// The balance is stored at once, so the reward stands even if the text is gone; the count waits
// for the player to see it, behind no advert.
void Completed::AddCoins(int amount) {
  StoreCoins(amount);
  ShowBalance();
}

void Completed::ShowBalance() {
  if (isCountWaiting) return;  // that count takes the new balance when it starts
  if (AdvertOnScreen()) {
    isCountWaiting = true;
    StartRoutine(CountAfterAdvert());
    return;
  }
  CountUp();
}

void Completed::CountUp() {
  const int to = Data::Require().Coin();
  scoreCounter->Init(static_cast<float>(counted), static_cast<float>(to), 1);
  counted = to;
}

eng::Task Completed::CountAfterAdvert() {
  while (AdvertOnScreen()) co_await eng::NextFrame();
  isCountWaiting = false;
  CountUp();
}

bool Completed::AdvertOnScreen() {
  AdsController* ads = AdsController::Instance();
  return ads && ads->AdvertOnScreen();
}

void Completed::OnClaim() {
  if (isClick || isLeaving) return;
  // Set before the routine starts, so a second tap during its wait cannot pay again.
  isClick = true;
  StartRoutine(Claim());
}

eng::Task Completed::Claim() {
  AnalyticsController::TapToX5Coin();
  // The advert is only offered: the reward neither waits for it nor needs it to have loaded.
  if (AdsController* ads = AdsController::Instance()) ads->ShowRewardedAd();
  AddCoins(kClaimReward);
  // The 3 s of the count start once the player is back from an advert.
  while (AdvertOnScreen()) co_await eng::NextFrame();
  co_await Util::Delay(3);
  Advance();
}

void Completed::OnContinue() { Advance(); }

void Completed::Advance() {
  if (isLeaving) return;
  isLeaving = true;
  if (IsLastLevel() && ending && endingText) {
    StartRoutine(ShowEnding());
    return;
  }
  isAdvanced = true;
  Gamemanager::Require().NextWave();
}

eng::Task Completed::ShowEnding() {
  endingText->SetText(std::to_string(Data::Require().Coin()) + " coins collected");
  ending->SetActive(true);
  co_await Util::Delay(kEndingSeconds);
  isAdvanced = true;
  Gamemanager::Require().NextWave();
}

void Completed::BackToMenu() {
  if (isLeaving) return;
  isLeaving = true;
  StoreAdvance();
  world().LoadScene("Menu");
}

// What NextWave would do at the level's end, written straight to Data: this also runs while the
// scene or the whole run is torn down, when the game manager may be gone.
void Completed::StoreAdvance() {
  if (isAdvanced) return;
  isAdvanced = true;
  Data* data = Data::Instance();
  if (!data) {
    spdlog::warn("level-complete popup: no Data left to keep the level won");
    return;
  }
  if (data->IndexLevel() != wonLevel) return;  // the game has moved on already
  data->SetIndexWave(eng::SaturatingAdd(data->IndexWave(), 1));  // one past the last wave: 0
  data->SetIndexLevel(eng::SaturatingAdd(data->IndexLevel(), 1));
}

void Completed::OnDestroy() {
  // Left by the pause panel's menu, the back key, a closed window or a stop signal: the win stays.
  StoreAdvance();
  // At the end of a run the sound player may be gone before the popup.
  AudioController* audio = AudioController::Instance();
  if (!audio) return;
  audio->Stop(AUDIOS::WIN_POPUP);
  audio->Stop(AUDIOS::WIN_POPUP_ADDED);
}
