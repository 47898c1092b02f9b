#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

// One cell of the level grid: shows its level's number, as current, playable or locked (with a
// lock) and, below the highest level reached, as done (a tick); it opens the game at that level
// when a playable cell is tapped, and shakes when a locked one is. The game data's tester flag
// makes every level playable. The cell keeps the progress read when its index was set.
class LevelButton : public eng::Component {
 public:
  static void Fields(eng::FieldList<LevelButton>& f) {
    f.Add("spriteLocked", &LevelButton::spriteLocked);
    f.Add("spriteUnLocked", &LevelButton::spriteUnLocked);
    f.Add("spriteCurrent", &LevelButton::spriteCurrent);
    f.Add("currentScale", &LevelButton::currentScale);
    f.Add("lockedColor", &LevelButton::lockedColor);
    f.Add("currentColor", &LevelButton::currentColor);
    f.Add("lockMark", &LevelButton::lockMark);
    f.Add("doneMark", &LevelButton::doneMark);
  }

  // Stores the level index (0-based) with the stored current and highest level of this moment.
  void SetIndex(int index);
  // Shows the picture (on the cell's own image) and the number (on the first text among its
  // children). std::logic_error when the cell lacks either.
  void Init();

  int Index() const { return index; }

 protected:
  // A tap on a playable cell opens its level at the first wave; a locked cell shakes.
  void OnPointerClick() override;

 private:
  bool IsPlayable() const;
  void SetMarks();
  void SetSprite();
  void SetText();

  eng::Sprite spriteLocked;
  eng::Sprite spriteUnLocked;
  eng::Sprite spriteCurrent;
  float currentScale = 1.2f;
  eng::Color lockedColor{1, 1, 1, 1};
  eng::Color currentColor{1, 1, 1, 1};
  eng::Ref<eng::Object> lockMark;  // shown on a locked cell
  eng::Ref<eng::Object> doneMark;  // shown on a level below the highest reached
  int index = 0;
  int indexLevel = 0;
  int indexPassed = 0;
};
