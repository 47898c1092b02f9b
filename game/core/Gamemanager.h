#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

class Level;

// Runs the game scene: builds and tears down a level run (level content, progress bar, answer
// cards, result popup), forwards the player's answer to the level, advances the wave and level
// indices kept by Data and picks the result popup.
class Gamemanager : public Singleton<Gamemanager> {
 public:
  // Set at each game over: whether the failed level was the first one (index 0); set too when
  // a seen introduction is skipped.
  bool IsSkipBeforeWave1() const { return isSkipBeforeWave1; }
  // The Level component of the current level instance; nullptr when there is none.
  Level* CurrentLevel() const;

  // LoadLevel, LoadProgressBar, LoadOption, then the banner advert.
  void LoadGame();
  // Instantiates Data.CurrentLevel (skipped with a warning when absent), counts the play and
  // reports the level start.
  void LoadLevel();
  void LoadProgressBar();
  void LoadOption();
  // true: the level's OnPass; false: its OnFail (std::logic_error without a level).
  void OnAction(bool state);
  void IncreaseLevel();
  void IncreaseWave();
  // Next wave's cards, or the next level when the wave index wrapped to 0.
  void NextWave();
  void NextLevel();
  // Builds the level again at the stored wave.
  void ResetLevel();
  // Builds the current level again as a replay after a game over does, past the first wave's
  // introduction. The cards, the bar and the play count stay as they are: it is the same play.
  void SkipIntroduction();
  void DestroyAll();
  void DestroyCurrentLevel();
  void DestroyCurrentPopup();
  void DestroyCurrentOption();
  void DestroyCurrentProgressBar();
  // PASS: level complete; FAIL in a later wave: continue; FAIL in the first wave: game over.
  void ShowPopup();
  void CompleteLevel();
  void ContinueLevel();
  // Hides the bar and cards, shows the game-over popup and rebuilds the level 3 s later.
  void GameOverLevel();
  // The current wave's bar mark and the tapped card's result picture.
  void ShowItemResult();
  void HideItem();

 protected:
  // Builds the first run and switches to the game music.
  void Start() override;

 private:
  void LoadAudio();
  // Instantiates Data.CurrentLevel (a warning when absent).
  void BuildLevel();

  eng::Ref<eng::Object> currentLevel;
  bool isSkipBeforeWave1 = false;
};
