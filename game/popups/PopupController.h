#pragma once
#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "game/const/Common.h"
#include "game/core/GameData.h"
#include "game/core/Singleton.h"

// Creates the result popup of a type from the game data's popup list and holds it until it is
// replaced or destroyed; the game manager decides which type to show and when. Trace event
// "popup" {type, created}.
class PopupController : public Singleton<PopupController> {
 public:
  static void Fields(eng::FieldList<PopupController>& f) { f.Add("gameData", &PopupController::gameData); }

  // Destroys the current popup, then instantiates at the scene root the template of every entry
  // of that type (one per type); a type without an entry, or an entry without a template,
  // creates none. std::logic_error when there is no gameData.
  void Init(Const::Common::POPUP type);
  // Destroys the current popup (at the end of the frame); nothing when there is none.
  void Destroy();

  // The popup created last, or nullptr.
  eng::Object* CurrentPopup() const { return currentPopup.get(); }

 private:
  std::shared_ptr<GameData> gameData;
  eng::Ref<eng::Object> currentPopup;
};
