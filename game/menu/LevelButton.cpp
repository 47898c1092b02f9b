#include "game/menu/LevelButton.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Data.h"

namespace {
// A short sideways "no": long enough to see, over before a second tap.
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakePixels = 18;
}  // namespace

void LevelButton::SetIndex(int index) {
  this->index = index;
  Data& data = Data::Require();
  indexLevel = data.IndexLevel();
  indexPassed = data.IndexPassed();
}

void LevelButton::Init() {
  SetSprite();
  SetText();
  SetMarks();
}

// With indexPassed 2, cells 0 to 2 are playable and cell 3 needs the flag.
bool LevelButton::IsPlayable() const { return index <= indexPassed || Data::Require().IsBeta(); }

void LevelButton::SetSprite() {
  auto* image = object().GetComponent<eng::UiImage>();
  if (!image) throw std::logic_error("level cell '" + object().Name() + "' has no UiImage");
  // The current level comes first: it shows as current even above the highest level reached.
  if (index == indexLevel) {
    image->SetSprite(spriteCurrent);
    image->SetColor(currentColor);
    object().SetLocalScale({currentScale, currentScale, 1});
  } else if (IsPlayable()) {
    image->SetSprite(spriteUnLocked);
  } else {
    image->SetSprite(spriteLocked);
    image->SetColor(lockedColor);
  }
}

void LevelButton::SetMarks() {
  if (lockMark) lockMark->SetActive(!IsPlayable());
  if (doneMark) doneMark->SetActive(index < indexPassed && index != indexLevel);
}

void LevelButton::SetText() {
  eng::UiText* text = nullptr;
  for (const auto& child : object().Children())
    if ((text = child->GetComponentInChildren<eng::UiText>())) break;
  if (!text) throw std::logic_error("level cell '" + object().Name() + "' has no UiText among its children");
  // Locked levels too: a player counts the way to a level by its number.
  text->SetText(std::to_string(index + 1));
}

void LevelButton::OnPointerClick() {
  if (!IsPlayable()) {
    eng::ShakeParams shake;
    shake.duration = kShakeSeconds;
    shake.strength = kShakePixels;
    shake.vibrato = 30;
    world().GetSystem<eng::TweenSystem>().Shake(object(), shake, world().random());
    return;
  }
  Data& data = Data::Require();
  // The level first: the wave's range is that of the level selected.
  data.SetIndexLevel(index);
  data.SetIndexWave(0);
  world().LoadScene("Game");
}
