/*
 * Draws one level cell from progress copied out of the game data and opens the game from it.
 * SetIndex must run before Init, which picks picture and number by comparing that copy with the
 * cell's index. The tester flag is not copied but read at each check, on drawing and on tapping
 * alike.
 */
#include "game/menu/LevelButton.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Data.h"

void LevelButton::SetIndex(int index) {
  this->index = index;
  Data& data = Data::Require();
  indexLevel = data.IndexLevel();
  indexPassed = data.IndexPassed();
}

void LevelButton::Init() {
  SetSprite();
  SetText();
}

// With indexPassed 2, cells 0 to 2 are playable and cell 3 needs the flag.
bool LevelButton::IsPlayable() const { return index <= indexPassed || Data::Require().IsBeta(); }

void LevelButton::SetSprite() {
  auto* image = object().GetComponent<eng::UiImage>();
  if (!image) throw std::logic_error("level cell '" + object().Name() + "' has no UiImage");
  // The current level comes first: it shows as current even above the highest level reached.
  if (index == indexLevel) {
    image->SetSprite(spriteCurrent);
    object().SetLocalScale({currentScale, currentScale, 1});
  } else {
    image->SetSprite(IsPlayable() ? spriteUnLocked : spriteLocked);
  }
}

void LevelButton::SetText() {
  eng::UiText* text = nullptr;
  for (const auto& child : object().Children())
    if ((text = child->GetComponentInChildren<eng::UiText>())) break;
  if (!text) throw std::logic_error("level cell '" + object().Name() + "' has no UiText among its children");
  // A cell drawn as current but above indexPassed also gets no number, because only IsPlayable
  // decides here.
  text->SetText(IsPlayable() ? std::to_string(index + 1) : std::string());
}

void LevelButton::OnPointerClick() {
  if (!IsPlayable()) return;
  Data& data = Data::Require();
  // The level first: the wave's range is that of the level selected.
  data.SetIndexLevel(index);
  data.SetIndexWave(0);
  world().LoadScene("Game");
}
