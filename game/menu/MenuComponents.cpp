/*
 * Ties a name to each menu component class in the factory. The strings are separate from the class
 * names, so renaming a class leaves its registered name as it was.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/menu/CircleLoading.h"
#include "game/menu/ContentScrollView.h"
#include "game/menu/HomeController.h"
#include "game/menu/LevelButton.h"
#include "game/menu/Loading.h"
#include "game/menu/MenuController.h"

void RegisterMenuComponents(eng::Factory& factory) {
  factory.Register<Loading>("Loading");
  factory.Register<MenuController>("MenuController");
  factory.Register<HomeController>("HomeController");
  factory.Register<ContentScrollView>("ContentScrollView");
  factory.Register<LevelButton>("LevelButton");
  factory.Register<CircleLoading>("CircleLoading");
}
