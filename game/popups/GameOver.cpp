/*
 * Plays a sound if the player exists, then reports the failure, both on waking.
 */
#include "game/popups/GameOver.h"

#include "game/audio/AudioController.h"
#include "game/services/AnalyticsController.h"

void GameOver::Awake() {
  if (AudioController* audio = AudioController::Instance()) audio->Play(Const::Common::AUDIOS::GAME_OVER, false, 1);
  AnalyticsController::FailTheLevel();
}
