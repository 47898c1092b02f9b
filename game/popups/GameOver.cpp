/*
 * Reports a lost level as its popup appears and, when both hint fields are set, copies a picture
 * from the current option's cards into the popup. Awake runs it all once; a missing audio player
 * or card drops only its own part.
 */
#include "game/popups/GameOver.h"

#include <spdlog/spdlog.h>

#include "engine/content/CopyObject.h"
#include "game/audio/AudioController.h"
#include "game/services/AnalyticsController.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"

void GameOver::Awake() {
  if (AudioController* audio = AudioController::Instance()) audio->Play(Const::Common::AUDIOS::GAME_OVER, false, 1);
  AnalyticsController::FailTheLevel();
  ShowHint();
}

void GameOver::ShowHint() {
  if (!hint || !hintPicture) return;
  // The wave's cards stay (hidden) until the level is rebuilt, after this popup opens.
  const OptionController* controller = OptionController::Instance();
  // Each lookup passes null on, so the one test of the slot covers any missing link.
  const eng::Object* cards = controller ? controller->CurrentOption() : nullptr;
  const Option* option = cards ? cards->GetComponent<Option>() : nullptr;
  const eng::Object* card = option ? option->Card(true) : nullptr;
  const eng::Object* slot = card ? card->FindChild("Picture") : nullptr;
  if (!slot || slot->Children().empty()) {
    spdlog::warn("game-over popup: no pass card picture to show as the hint");
    return;
  }
  eng::CopyObject(*slot->Children().front(), &*hintPicture);
  hint->SetActive(true);
}
