/*
 * Registers the two result popups with TextCounter, which Completed looks up on its score text's
 * object.
 */
#include "game/popups/ResultPopups.h"

#include "engine/content/Factory.h"
#include "game/popups/Completed.h"
#include "game/popups/Continue.h"
#include "game/popups/TextCounter.h"

void RegisterResultPopups(eng::Factory& factory) {
  factory.Register<Completed>("Completed");
  factory.Register<Continue>("Continue");
  factory.Register<TextCounter>("TextCounter");
}
