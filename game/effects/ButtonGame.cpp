/*
 * Requests TOUCH_UI1 on each click; Require throws without an active audio controller.
 */
#include "game/effects/ButtonGame.h"

#include "game/audio/AudioController.h"
#include "game/const/Common.h"

void ButtonGame::OnPointerClick() { AudioController::Require().Play(Const::Common::AUDIOS::TOUCH_UI1, false, 1.0f); }
