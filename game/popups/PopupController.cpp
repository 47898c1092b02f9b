/*
 * Swaps the result popup on screen for one of another type, tracing each request.
 */
#include "game/popups/PopupController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

void PopupController::Init(Const::Common::POPUP type) {
  if (!gameData) throw std::logic_error("PopupController has no gameData");
  Destroy();
  const auto& list = gameData->listPopup;
  // The trace and the loop share this test, so "created" is true exactly when some entry has both
  // the type and a template.
  auto serves = [type](const PopupData& entry) { return entry.type == type && entry.popup; };
  world().trace().Write("popup", {{"type", Const::Name(type)}, {"created", std::any_of(list.begin(), list.end(), serves)}});
  for (const PopupData& entry : list)
    if (serves(entry)) currentPopup = eng::Ref<eng::Object>(&eng::Instantiate(entry.popup));
}

void PopupController::Destroy() {
  if (eng::Object* popup = currentPopup.get()) world().Destroy(*popup);
  currentPopup = {};
}
