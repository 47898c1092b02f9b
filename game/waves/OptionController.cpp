/*
 * Manages one set of answer cards at a time and forwards requests to the Option component on it.
 * Init replaces the held set. Showing, hiding and destroying accept an absent set, while the
 * overlay, picture and state calls go through Cards, which throws without one.
 */
#include "game/waves/OptionController.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "game/core/Data.h"
#include "game/waves/Option.h"

void OptionController::Init(eng::Object& option) {
  Destroy();
  currentOption = eng::Ref<eng::Object>(&option);
  // The wave data may be null; the cards then keep the visibility they arrived with.
  const WaveData* wave = Data::Require().CurrentWaveData();
  if (wave && wave->hideOptionOnLoad) SetActive(false);
}

void OptionController::Destroy() {
  eng::Object* cards = currentOption.get();
  // Cards already on their way out are skipped, so a repeated call neither destroys nor traces
  // them twice.
  if (!cards || cards->IsDestroying()) return;
  world().Destroy(*cards);
  world().trace().Write("cards", {{"op", "destroy"}});
}

void OptionController::SetActive(bool state) {
  eng::Object* cards = currentOption.get();
  if (!cards) return;
  cards->SetActive(state);
  world().trace().Write("cards", {{"op", state ? "show" : "hide"}});
}

Option& OptionController::Cards() const {
  eng::Object* cards = currentOption.get();
  Option* option = cards ? cards->GetComponent<Option>() : nullptr;
  if (!option) throw std::logic_error("no answer cards are loaded");
  return *option;
}

void OptionController::ShowOverlay() { Cards().ShowOverlay(); }

void OptionController::ShowImg() { Cards().ShowImg(); }

Const::Common::WAVE_STATE OptionController::GetState() { return Cards().State(); }
