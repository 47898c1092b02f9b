#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Wave1.h"
#include "game/levels/level02/Level2.h"
#include "game/levels/level02/Wave1.h"
#include "game/levels/level03/Level3.h"
#include "game/levels/level03/Wave1.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Wave1.h"
#include "game/levels/level05/Level5.h"
#include "game/levels/level05/Wave1.h"
#include "game/levels/level06/Level6.h"
#include "game/levels/level06/Wave1.h"
#include "game/levels/level06/Wave2.h"
#include "game/levels/level09/Level9.h"
#include "game/levels/level09/Wave1.h"
#include "game/levels/level09/Wave2.h"
#include "game/levels/level09/Wave3.h"
#include "game/levels/level10/Level10.h"
#include "game/levels/level10/Wave1.h"
#include "game/levels/level10/Wave2.h"
#include "game/levels/level10/Wave3.h"
#include "game/levels/level20/Level20.h"
#include "game/levels/level20/Wave1.h"
#include "game/levels/level20/Wave2.h"
#include "game/levels/level20/Wave3.h"

// Every level class and wave script, once; content names each by its qualified type name.
void RegisterLevelComponents(eng::Factory& factory) {
  factory.Register<Map2::Level1::Level1, Map2::Level1::Wave1>();
  factory.Register<Map2::Level2::Level2, Map2::Level2::Wave1>();
  factory.Register<Map2::Level3::Level3, Map2::Level3::Wave1>();
  factory.Register<Map2::Level4::Level4, Map2::Level4::Wave1>();
  factory.Register<Map2::Level5::Level5, Map2::Level5::Wave1>();
  factory.Register<Map2::Level6::Level6, Map2::Level6::Wave1, Map2::Level6::Wave2>();
  factory.Register<Map2::Level9::Level9, Map2::Level9::Wave1, Map2::Level9::Wave2, Map2::Level9::Wave3>();
  factory.Register<Map2::Level10::Level10, Map2::Level10::Wave1, Map2::Level10::Wave2, Map2::Level10::Wave3>();
  factory.Register<Map2::Level20::Level20, Map2::Level20::Wave1, Map2::Level20::Wave2, Map2::Level20::Wave3>();
}
