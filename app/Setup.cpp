#include "app/Setup.h"

#include "engine/EngineComponents.h"
#include "engine/demo/DemoComponents.h"
#include "game/GameComponents.h"

namespace app {

Setup DefaultSetup() {
  Setup s;
  s.firstScene = "Demo";
  s.registrars = {eng::RegisterEngineComponents, eng::RegisterDemoComponents, RegisterGameComponents};
  return s;
}

}  // namespace app
