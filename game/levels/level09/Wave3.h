#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// Two lasers flash between two columns that shut the monkey and the cat in. Pass: as a dinosaur
// the boy stamps, the columns are pushed apart and the lasers stop; he runs out with the cat and
// the level is won. Fail: as a gorilla he strikes the lasers and is electrocuted.
class Wave3 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  void ShowBubble();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, messageBoy, dino, gorilla, monkey, cat, column1, column2, electric, coop, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyRunOut);
};

}  // namespace Map2::Level9
