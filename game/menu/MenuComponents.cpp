#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterMenuComponents(eng::Factory& factory) {
  (void)factory;
}
