/*
 * Gathers five levels' registrations into one call, each level's own function adding its types to
 * the same factory. A further level needs both its include and its call here.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/levels/level01/Level01Components.h"
#include "game/levels/level02/Level02Components.h"
#include "game/levels/level03/Level03Components.h"
#include "game/levels/level04/Level04Components.h"
#include "game/levels/level05/Level05Components.h"

void RegisterLevelComponents(eng::Factory& factory) {
  RegisterLevel01Components(factory);
  RegisterLevel02Components(factory);
  RegisterLevel03Components(factory);
  RegisterLevel04Components(factory);
  RegisterLevel05Components(factory);
}
