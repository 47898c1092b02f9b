/*
 * Passes the player's answer on to the wave at the stored index and looks after the level's
 * breathing sound. The index is read again for each answer, so the level keeps no copy that could
 * go stale.
 */
#include "game/waves/LevelMap.h"

#include <stdexcept>
#include <string>

#include "game/audio/AudioController.h"
#include "game/const/Common.h"
#include "game/core/Data.h"

void LevelMap::Start() {
  const int wave = Data::Require().IndexWave();
  // Each flag belongs to one index, 0 to 2; a level entered at index 3 or above starts no loop
  // here.
  if ((wave == 0 && isBreathingWave1) || (wave == 1 && isBreathingWave2) || (wave == 2 && isBreathingWave3))
    AudioController::Require().Play(Const::Common::AUDIOS::BREATHING, true, 0.2f);
}

void LevelMap::OnDestroy() {
  if (AudioController* audio = AudioController::Instance()) audio->StopLoopsOf(object());
}

WaveMap& LevelMap::CurrentWave() const {
  const int wave = Data::Require().IndexWave();
  if (wave < 0 || static_cast<size_t>(wave) >= listWave.size())
    throw std::out_of_range("level '" + object().Name() + "' has no wave at index " + std::to_string(wave));
  return *listWave[static_cast<size_t>(wave)];
}

void LevelMap::OnPass() { CurrentWave().OnPass(); }

void LevelMap::OnFail() { CurrentWave().OnFail(); }

// Compares addresses, so the wave itself must be in the list; if it is listed twice, the first
// position counts.
int LevelMap::IndexOf(const WaveMap& wave) const {
  for (size_t i = 0; i < listWave.size(); ++i)
    if (listWave[i].get() == &wave) return static_cast<int>(i);
  return -1;
}
