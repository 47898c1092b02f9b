/*
 * Ties the game's twenty levels to the component factory: one function hands it each level class
 * together with that level's wave scripts, 68 types in all. The types are passed as template
 * arguments with no name or data beside them, so every header has to be included here before its
 * type can be listed. The same short names recur from level to level, Wave1 in all twenty, and
 * only the namespace keeps them apart. A new wave therefore needs two changes here: its include
 * and its place in its own level's call.
 */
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
#include "game/levels/level07/Level7.h"
#include "game/levels/level07/Wave1.h"
#include "game/levels/level07/Wave2.h"
#include "game/levels/level08/Level8.h"
#include "game/levels/level08/Wave1.h"
#include "game/levels/level08/Wave2.h"
#include "game/levels/level09/Level9.h"
#include "game/levels/level09/Wave1.h"
#include "game/levels/level09/Wave2.h"
#include "game/levels/level09/Wave3.h"
#include "game/levels/level10/Level10.h"
#include "game/levels/level10/Wave1.h"
#include "game/levels/level10/Wave2.h"
#include "game/levels/level10/Wave3.h"
#include "game/levels/level11/Level11.h"
#include "game/levels/level11/Wave1.h"
#include "game/levels/level11/Wave2.h"
#include "game/levels/level11/Wave3.h"
#include "game/levels/level12/Level12.h"
#include "game/levels/level12/Wave1.h"
#include "game/levels/level12/Wave2.h"
#include "game/levels/level12/Wave3.h"
#include "game/levels/level13/Level13.h"
#include "game/levels/level13/Wave1.h"
#include "game/levels/level13/Wave2.h"
#include "game/levels/level13/Wave3.h"
#include "game/levels/level14/Level14.h"
#include "game/levels/level14/Wave1.h"
#include "game/levels/level14/Wave2.h"
#include "game/levels/level14/Wave3.h"
#include "game/levels/level15/Level15.h"
#include "game/levels/level15/Wave1.h"
#include "game/levels/level15/Wave2.h"
#include "game/levels/level15/Wave3.h"
#include "game/levels/level16/Level16.h"
#include "game/levels/level16/Wave1.h"
#include "game/levels/level16/Wave2.h"
#include "game/levels/level16/Wave3.h"
#include "game/levels/level16/WaveDemo.h"
#include "game/levels/level17/Level17.h"
#include "game/levels/level17/Wave1.h"
#include "game/levels/level17/Wave2.h"
#include "game/levels/level17/Wave3.h"
#include "game/levels/level18/Level18.h"
#include "game/levels/level18/Wave1.h"
#include "game/levels/level18/Wave2.h"
#include "game/levels/level18/Wave3.h"
#include "game/levels/level19/Level19.h"
#include "game/levels/level19/Wave1.h"
#include "game/levels/level19/Wave2.h"
#include "game/levels/level19/Wave3.h"
#include "game/levels/level20/Level20.h"
#include "game/levels/level20/Wave1.h"
#include "game/levels/level20/Wave2.h"
#include "game/levels/level20/Wave3.h"

// Every level class and wave script, once; content names each by its qualified type name.
void RegisterLevelComponents(eng::Factory& factory) {
  // One call per level, the level class first and its waves after it in number order. Levels 1 to
  // 5 have a single wave, so each of their calls lists two types. The repeated word is needed: in
  // Map2::Level1::Level1 the first Level1 is the namespace and the second is the class inside it.
  factory.Register<Map2::Level1::Level1, Map2::Level1::Wave1>();
  factory.Register<Map2::Level2::Level2, Map2::Level2::Wave1>();
  factory.Register<Map2::Level3::Level3, Map2::Level3::Wave1>();
  factory.Register<Map2::Level4::Level4, Map2::Level4::Wave1>();
  factory.Register<Map2::Level5::Level5, Map2::Level5::Wave1>();
  // Levels 6 to 8 have two waves, three types to a call. Leaving a wave out of its call still
  // compiles, since nothing here compares the list with the included headers.
  factory.Register<Map2::Level6::Level6, Map2::Level6::Wave1, Map2::Level6::Wave2>();
  factory.Register<Map2::Level7::Level7, Map2::Level7::Wave1, Map2::Level7::Wave2>();
  factory.Register<Map2::Level8::Level8, Map2::Level8::Wave1, Map2::Level8::Wave2>();
  // From here to Level 20 each level has three numbered waves. When copying a line for another
  // level, change the number in every argument: a wave left with the old namespace is still a
  // valid type, so the compiler accepts it and that wave is listed twice.
  factory.Register<Map2::Level9::Level9, Map2::Level9::Wave1, Map2::Level9::Wave2, Map2::Level9::Wave3>();
  factory.Register<Map2::Level10::Level10, Map2::Level10::Wave1, Map2::Level10::Wave2, Map2::Level10::Wave3>();
  factory.Register<Map2::Level11::Level11, Map2::Level11::Wave1, Map2::Level11::Wave2, Map2::Level11::Wave3>();
  factory.Register<Map2::Level12::Level12, Map2::Level12::Wave1, Map2::Level12::Wave2, Map2::Level12::Wave3>();
  factory.Register<Map2::Level13::Level13, Map2::Level13::Wave1, Map2::Level13::Wave2, Map2::Level13::Wave3>();
  factory.Register<Map2::Level14::Level14, Map2::Level14::Wave1, Map2::Level14::Wave2, Map2::Level14::Wave3>();
  factory.Register<Map2::Level15::Level15, Map2::Level15::Wave1, Map2::Level15::Wave2, Map2::Level15::Wave3>();
  // The one call with five types: Level 16 has WaveDemo beside its three numbered waves, with a
  // header of its own.
  factory.Register<Map2::Level16::Level16, Map2::Level16::Wave1, Map2::Level16::Wave2, Map2::Level16::Wave3,
                   Map2::Level16::WaveDemo>();
  factory.Register<Map2::Level17::Level17, Map2::Level17::Wave1, Map2::Level17::Wave2, Map2::Level17::Wave3>();
  factory.Register<Map2::Level18::Level18, Map2::Level18::Wave1, Map2::Level18::Wave2, Map2::Level18::Wave3>();
  factory.Register<Map2::Level19::Level19, Map2::Level19::Wave1, Map2::Level19::Wave2, Map2::Level19::Wave3>();
  factory.Register<Map2::Level20::Level20, Map2::Level20::Wave1, Map2::Level20::Wave2, Map2::Level20::Wave3>();
}
