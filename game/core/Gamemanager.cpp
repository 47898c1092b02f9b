/*
 * Carries a play from building its level to its result, reading from Data which templates to
 * instantiate. It holds only the level instance itself; the bar, cards and popup are handed to
 * their own controllers, each fetched through Require, which throws when the scene has none. The
 * indices in Data must be right before a load, and DestroyAll comes before a full reload so that
 * the old instances do not stay beside the new ones.
 */
#include "game/core/Gamemanager.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "game/audio/AudioController.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/popups/PopupController.h"
#include "game/services/AdsController.h"
#include "game/services/AnalyticsController.h"
#include "game/waves/Level.h"
#include "game/waves/OptionController.h"
#include "game/waves/ProgressBarController.h"
#include "game/waves/Util.h"

using Const::Common;

void Gamemanager::Start() {
  LoadGame();
  LoadAudio();
}

void Gamemanager::LoadAudio() {
  AudioController& audio = AudioController::Require();
  audio.Play(Common::AUDIOS::IN_GAME_BACKGROUND, true, 0.1f);
  audio.Stop(Common::AUDIOS::UI_BACKGROUND);
}

// Gives nullptr both when no level object is alive and when the object has no Level component, so
// OnAction throws in either case.
Level* Gamemanager::CurrentLevel() const {
  eng::Object* level = currentLevel.get();
  return level ? level->GetComponent<Level>() : nullptr;
}

void Gamemanager::LoadGame() {
  LoadLevel();
  LoadProgressBar();
  LoadOption();
  AdsController::Require().ShowBanner();
}

// The play is counted and reported even when BuildLevel finds no template.
void Gamemanager::LoadLevel() {
  BuildLevel();
  Data& data = Data::Require();
  data.SetIndexIngame(eng::SaturatingAdd(data.IndexIngame(), 1));
  AnalyticsController::StartTheLevel();
}

void Gamemanager::BuildLevel() {
  Data& data = Data::Require();
  if (eng::TemplateRef level = data.CurrentLevel()) {
    currentLevel = eng::Ref<eng::Object>(&eng::Instantiate(level));
    world().trace().Write("level", {{"level", data.IndexLevel()}, {"wave", data.IndexWave()}});
  } else {
    currentLevel = {};
    spdlog::warn("no level template at map {} level {}", data.IndexMap(), data.IndexLevel());
  }
}

void Gamemanager::SkipIntroduction() {
  // Set before the build, so the new level instance finds it already true.
  isSkipBeforeWave1 = true;
  DestroyCurrentLevel();
  BuildLevel();
}

void Gamemanager::LoadProgressBar() {
  if (eng::TemplateRef bar = Data::Require().CurrentProgressBar())
    ProgressBarController::Require().Init(eng::Instantiate(bar));
}

void Gamemanager::LoadOption() {
  const Data& data = Data::Require();
  const WaveData* wave = data.CurrentWaveData();
  if (!wave || !wave->option) return;
  eng::Object& cards = eng::Instantiate(wave->option, nullptr, wave->CardPictures());
  // Named for the wave they belong to, as messages about them say.
  char name[64];
  // Adding 1LL widens the sum, so even the largest int index cannot overflow. Level index 0 and
  // wave index 0 give "Level01Wave1Cards".
  std::snprintf(name, sizeof name, "Level%02lldWave%lldCards", data.IndexLevel() + 1LL, data.IndexWave() + 1LL);
  cards.SetName(name);
  OptionController::Require().Init(cards);
}

void Gamemanager::OnAction(bool state) {
  Level* level = CurrentLevel();
  if (!level) throw std::logic_error("an answer arrived with no level loaded");
  if (state)
    level->OnPass();
  else
    level->OnFail();
}

void Gamemanager::IncreaseLevel() {
  Data& data = Data::Require();
  data.SetIndexLevel(eng::SaturatingAdd(data.IndexLevel(), 1));
}

void Gamemanager::IncreaseWave() {
  Data& data = Data::Require();
  data.SetIndexWave(eng::SaturatingAdd(data.IndexWave(), 1));
}

// In a level of three waves, going on from index 1 stores 2 and loads only new cards; going on
// from 2 asks for 3, which is stored as 0 and ends the level. A level with one wave ends after its
// first.
void Gamemanager::NextWave() {
  IncreaseWave();
  const int wave = Data::Require().IndexWave();
  world().trace().Write("nextwave", {{"wave", wave}});
  // Data wraps one past the last wave to 0: that is the only sign the level is over.
  if (wave < 1)
    NextLevel();
  else
    LoadOption();
}

// Coming from NextWave, the wave index is already 0, so the next level starts at its first wave
// without a reset here.
void Gamemanager::NextLevel() {
  DestroyAll();
  IncreaseLevel();
  LoadGame();
}

void Gamemanager::ResetLevel() {
  DestroyAll();
  LoadGame();
}

void Gamemanager::DestroyAll() {
  DestroyCurrentLevel();
  DestroyCurrentPopup();
  DestroyCurrentOption();
  DestroyCurrentProgressBar();
}

void Gamemanager::DestroyCurrentLevel() {
  // The handle gives null when there is no level, which makes the call do nothing.
  if (eng::Object* level = currentLevel.get()) world().Destroy(*level);
}

void Gamemanager::DestroyCurrentPopup() { PopupController::Require().Destroy(); }

void Gamemanager::DestroyCurrentOption() { OptionController::Require().Destroy(); }

void Gamemanager::DestroyCurrentProgressBar() { ProgressBarController::Require().Destroy(); }

// Call it while the wave index is still that of the answered wave: a failure is judged by that
// index.
void Gamemanager::ShowPopup() {
  if (OptionController::Require().GetState() == Common::WAVE_STATE::PASS)
    CompleteLevel();
  else if (Data::Require().IndexWave() != 0)
    ContinueLevel();
  else
    GameOverLevel();
}

void Gamemanager::CompleteLevel() {
  HideItem();
  PopupController::Require().Init(Common::POPUP::COMPLETE);
}

void Gamemanager::ContinueLevel() {
  HideItem();
  PopupController::Require().Init(Common::POPUP::CONTINUE);
}

void Gamemanager::GameOverLevel() {
  // Assigned at each game over, so failing a later level clears a true left by the first level or
  // by SkipIntroduction.
  isSkipBeforeWave1 = Data::Require().IndexLevel() == 0;
  HideItem();
  PopupController::Require().Init(Common::POPUP::GAME_OVER);
  // The old level stays behind the popup until the wait ends. No index is changed, and ShowPopup
  // comes here only at wave 0, so the replay starts the same level from its first wave.
  StartRoutine(Util::Wait(3, [this] {
    DestroyAll();
    LoadGame();
  }));
}

void Gamemanager::ShowItemResult() {
  ProgressBarController::Require().SetState();
  OptionController::Require().ShowImg();
}

// Only switches the bar and cards off; removing them is left to DestroyAll.
void Gamemanager::HideItem() {
  ProgressBarController::Require().SetActive(false);
  OptionController::Require().SetActive(false);
}
