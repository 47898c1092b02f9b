/*
 * Checks the spelling of the animation name constants without loading any skeleton data. A
 * hand-written table gathers the constants into rows with a label and an optional folder, and two
 * tests walk that same table: one checks the form of each name, the other checks that names in a
 * row with a folder begin with it. A constant is covered only once it is listed in the table, so
 * adding one to a header calls for an entry here as well. Passing shows that a name could match,
 * not that an animation of that name exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/const/Aboriginal.h"
#include "game/const/Airplane.h"
#include "game/const/BabeCar.h"
#include "game/const/Baby.h"
#include "game/const/Bat.h"
#include "game/const/Bear.h"
#include "game/const/Bird.h"
#include "game/const/Boss.h"
#include "game/const/Boy2.h"
#include "game/const/Boy3.h"
#include "game/const/Carnivorous.h"
#include "game/const/Cat.h"
#include "game/const/Cat2.h"
#include "game/const/Cheetah.h"
#include "game/const/Chicken.h"
#include "game/const/Corcodie.h"
#include "game/const/Cow.h"
#include "game/const/Dino.h"
#include "game/const/Doctor.h"
#include "game/const/DogBull.h"
#include "game/const/DogMain.h"
#include "game/const/Dolphin.h"
#include "game/const/Dragon.h"
#include "game/const/Eagle.h"
#include "game/const/Eel.h"
#include "game/const/Elephant.h"
#include "game/const/Eyes.h"
#include "game/const/FireFly.h"
#include "game/const/Gecko.h"
#include "game/const/Giraffe.h"
#include "game/const/Girl.h"
#include "game/const/Girl3.h"
#include "game/const/God.h"
#include "game/const/Gorilla.h"
#include "game/const/Hippo.h"
#include "game/const/Kangaroo.h"
#include "game/const/Mantis.h"
#include "game/const/Monkey.h"
#include "game/const/Mosquito.h"
#include "game/const/Mouse.h"
#include "game/const/Pangolin.h"
#include "game/const/Rabit.h"
#include "game/const/Rhino.h"
#include "game/const/Robot.h"
#include "game/const/Security.h"
#include "game/const/Shark.h"
#include "game/const/Skunk.h"
#include "game/const/Snake.h"
#include "game/const/Spider.h"
#include "game/const/Squiltel.h"
#include "game/const/Tiger.h"
#include "game/const/Turtle.h"
#include "game/const/Whale.h"
#include "game/const/Wolf.h"
#include "game/const/WoodBridge.h"

namespace {

using namespace Const;

// One row per class. `folder` is the prefix every name of a per-level class carries in the
// skeleton data; empty where the class mixes folders or has none.
struct ClassNames {
  // Used only in failure messages. It is typed by hand next to the constants, so the compiler does
  // not notice when a class is renamed and its label is not.
  std::string_view label;
  // Compared as plain text, with the closing slash as part of it. The slash keeps levels apart:
  // "1/" does not accept a name starting with "11/", while a bare "1" would.
  std::string_view folder;
  // Views, not copies, so the constants must stay alive as long as the table, which string
  // literals do. The position in this list is the number that a failure message reports.
  std::vector<std::string_view> names;
};

// Builds the table on the first call and hands out the same one afterwards, so both tests see
// identical rows whichever of them runs first or alone.
const std::vector<ClassNames>& Catalogue() {
  // A nested class has a row of its own, as with Wolf and Wolf::M2, because the folder applies to
  // a whole row. The folder is written out since it cannot be worked out from the label: Boy2::M21
  // and DogMain::M11 both use "1/", DogMain::M21 uses "(2)/" and Girl3::M30 uses "0/". A row whose
  // names do not share one prefix must leave the folder empty, or the folder test fails for the
  // names outside it. Listing a constant twice does no harm; it is only checked twice.
  static const std::vector<ClassNames> rows{
      {"Boy2::M20",
       "",
       {Boy2::M20::CONFUSION, Boy2::M20::AFRAID, Boy2::M20::AFRAID2, Boy2::M20::AFRAID3, Boy2::M20::WALK,
        Boy2::M20::WIN, Boy2::M20::RUN, Boy2::M20::RUN_SMILE, Boy2::M20::ELECTRIC_DIE, Boy2::M20::JUMP,
        Boy2::M20::CREEP, Boy2::M20::FALL, Boy2::M20::FLY, Boy2::M20::CREEP_SMOKE, Boy2::M20::IDLE_SMOKE,
        Boy2::M20::JUMP_SPIDER, Boy2::M20::OPEN_DOOR}},
      {"Boy2::M21", "1/", {Boy2::M21::LOST}},
      {"Boy2::M22", "2/", {Boy2::M22::IDLE}},
      {"Boy2::M23", "3/", {Boy2::M23::HUNGRY}},
      {"Boy2::M24", "4/", {Boy2::M24::BE_TRAPPED_1, Boy2::M24::BE_TRAPPED_2}},
      {"Boy2::M25", "5/", {Boy2::M25::IDLE}},
      {"Boy2::M26", "6/", {Boy2::M26::FALL}},
      {"Boy2::M27", "7/", {Boy2::M27::IDLE, Boy2::M27::SIT}},
      {"Boy2::M28", "8/", {Boy2::M28::IDLE}},
      {"Boy2::M29", "9/", {Boy2::M29::IDLE}},
      {"Boy2::M210", "10/", {Boy2::M210::IDLE}},
      {"Boy2::M211", "11/", {Boy2::M211::IDLE}},
      {"Boy2::M214", "", {Boy2::M214::IDLE}},
      {"DogMain::M11",
       "1/",
       {DogMain::M11::LIE, DogMain::M11::RUN, DogMain::M11::IDLE, DogMain::M11::IDLE_FOOT,
        DogMain::M11::RUN_FOOT, DogMain::M11::WALK_FOOT, DogMain::M11::HOPE}},
      {"DogMain::M12", "2/", {DogMain::M12::STOMP, DogMain::M12::FRIGHTEN}},
      {"DogMain::M13",
       "3/",
       {DogMain::M13::JUMP_FAIL, DogMain::M13::DIE, DogMain::M13::CRAZY, DogMain::M13::JUMP_1,
        DogMain::M13::JUMP_2, DogMain::M13::JUMP_3}},
      {"DogMain::M14",
       "4/",
       {DogMain::M14::HUNGRY, DogMain::M14::SEE_HOT, DogMain::M14::HAPPY, DogMain::M14::EAT_HOT,
        DogMain::M14::DIE}},
      {"DogMain::M15",
       "5/",
       {DogMain::M15::STOP, DogMain::M15::FLY_BALLOON, DogMain::M15::JUMP_BABE, DogMain::M15::DIE_BABE}},
      {"DogMain::M16", "6/", {DogMain::M16::WALK_CLOTHES, DogMain::M16::UNDER_BOX}},
      {"DogMain::M17", "7/", {DogMain::M17::IDLE, DogMain::M17::PASS, DogMain::M17::FAIL}},
      {"DogMain::M18",
       "8/",
       {DogMain::M18::WANT_APPLE, DogMain::M18::BOXING, DogMain::M18::EAT_APPLE, DogMain::M18::THROW_STONE,
        DogMain::M18::STONE_FALL}},
      {"DogMain::M19", "9/", {DogMain::M19::FRIGHTEN, DogMain::M19::JUMP, DogMain::M19::TO_STONE}},
      {"DogMain::M110", "10/", {DogMain::M110::ATTACK_EAGLE, DogMain::M110::DIE_EAGLE, DogMain::M110::FAN}},
      {"DogMain::M111",
       "11/",
       {DogMain::M111::WANT_DRINK, DogMain::M111::DRINK, DogMain::M111::DRINK_POISON,
        DogMain::M111::DRINK_DIE}},
      {"DogMain::M112", "12/", {DogMain::M112::VOMIT, DogMain::M112::WEAR_MASH, DogMain::M112::FAN}},
      {"DogMain::M113",
       "13/",
       {DogMain::M113::THROW_MEAT, DogMain::M113::JUMP_CORCODIE_START, DogMain::M113::JUMP_CORCODIE_END}},
      {"DogMain::M114", "14/", {DogMain::M114::IDLE, DogMain::M114::FLY_FAIL}},
      {"DogMain::M115", "15/", {DogMain::M115::IDLE, DogMain::M115::SHOCK, DogMain::M115::OPEN_DOOR}},
      {"DogMain::M116",
       "16/",
       {DogMain::M116::WANT_WC, DogMain::M116::WC, DogMain::M116::DIE, DogMain::M116::GO_WC}},
      {"DogMain::M117",
       "17/",
       {DogMain::M117::COLD_IDLE, DogMain::M117::COLD_WALK, DogMain::M117::DIE_2, DogMain::M117::FIRE,
        DogMain::M117::WEAR, DogMain::M117::WALK}},
      {"DogMain::M118", "18/", {DogMain::M118::BITE_BOSS, DogMain::M118::CARESS}},
      {"DogMain::M21", "(2)/", {DogMain::M21::SMELL, DogMain::M21::FAINT}},
      {"Girl3::M30",
       "0/",
       {Girl3::M30::IDLE, Girl3::M30::KISS, Girl3::M30::ANGER, Girl3::M30::SAD, Girl3::M30::WALK,
        Girl3::M30::WIN, Girl3::M30::RUN, Girl3::M30::RUN_CRY}},
      {"Girl3::M31", "1/", {Girl3::M31::AFRAID, Girl3::M31::DIE, Girl3::M31::FAIL, Girl3::M31::SUCCESS}},
      {"Girl3::M32", "2/", {Girl3::M32::RAIN, Girl3::M32::FAIL}},
      {"Girl3::M33",
       "3/",
       {Girl3::M33::IDLE, Girl3::M33::SUCCESS, Girl3::M33::FAIL1, Girl3::M33::FAIL2, Girl3::M33::FAIL3}},
      {"Wolf", "", {Wolf::IDLE, Wolf::ATTACK, Wolf::BEING_EATEN, Wolf::RUN}},
      {"Wolf::M2", "", {Wolf::M2::SMELL, Wolf::M2::WALK}},
      {"Eel", "", {Eel::IDLE, Eel::IDLE2}},
      {"Aboriginal", "", {Aboriginal::IDLE, Aboriginal::THROW_MONKEY, Aboriginal::PREVENT, Aboriginal::WIN}},
      {"Airplane", "", {Airplane::ANIM1, Airplane::ANIM2}},
      {"Baby", "", {Baby::CRAWL, Baby::DROP_CHAIN, Baby::IDLE}},
      {"Bird", "", {Bird::FLY, Bird::FALL, Bird::FALL_EARTH, Bird::DIE}},
      {"Boss",
       "",
       {Boss::ANI, Boss::ATTACK, Boss::IDLE, Boss::RUN, Boss::STUCKED, Boss::GET_FIRE, Boss::RUN_OUT,
        Boss::WALK}},
      {"Boy3", "", {Boy3::IDLE, Boy3::KISS, Boy3::LIKE_CAT, Boy3::FOLLOW_CAT, Boy3::WALK, Boy3::WALK_AWAY}},
      {"BabeCar", "", {BabeCar::IDLE, BabeCar::CRY}},
      {"Bat", "", {Bat::DIE, Bat::FLY}},
      {"Bear", "", {Bear::ATTACK, Bear::DIE, Bear::IDLE}},
      {"Carnivorous", "", {Carnivorous::IDLE, Carnivorous::EAT, Carnivorous::DIE, Carnivorous::CHEW}},
      {"Cat", "", {Cat::SAY_HI, Cat::JUMP}},
      {"Cat2",
       "",
       {Cat2::IDLE, Cat2::AFRAID, Cat2::RUN, Cat2::RUN2, Cat2::SUCCESS, Cat2::SUCCESS2, Cat2::IDLE_FLASH,
        Cat2::WALK_FLASH}},
      {"Cheetah", "", {Cheetah::JUMP, Cheetah::FALL, Cheetah::DIE, Cheetah::ATTACK}},
      {"Chicken", "", {Chicken::IDLE, Chicken::EAT, Chicken::ATTACK, Chicken::WALK}},
      {"Corcodie", "Arc 1/", {Corcodie::EAT_MEAT, Corcodie::GROW_UP, Corcodie::BITE}},
      {"Cow", "", {Cow::IDLE, Cow::BUTT, Cow::BUTT2, Cow::CRAZY}},
      {"Dino", "", {Dino::IDLE, Dino::WALK, Dino::STAMP, Dino::ATTACK, Dino::DIE, Dino::DIE2, Dino::LASH}},
      {"Doctor",
       "",
       {Doctor::IDLE, Doctor::RESEARCH, Doctor::SHOUT, Doctor::WALK, Doctor::WORRY1, Doctor::WORRY2,
        Doctor::IDLE_MACHINE, Doctor::RUN_MACHINE, Doctor::AFRAID, Doctor::FLY, Doctor::RUN_AFRAID,
        Doctor::CATCH, Doctor::DIE_FIRE}},
      {"DogBull", "", {DogBull::IDLE, DogBull::ATTACK, DogBull::DOCILE}},
      {"Dolphin", "", {Dolphin::AFRAID, Dolphin::MOVE_UP, Dolphin::DIE, Dolphin::SWIM, Dolphin::CRAZY}},
      {"Dragon", "", {Dragon::IDLE, Dragon::WALK, Dragon::FIRE, Dragon::FIRE2}},
      {"Eagle", "", {Eagle::ATTACK, Eagle::FLY, Eagle::OUT, Eagle::DIE}},
      {"Elephant", "", {Elephant::FALL, Elephant::CRAWL, Elephant::TREE, Elephant::ELECTRIC, Elephant::DIE}},
      {"Eyes", "", {Eyes::IDLE, Eyes::ATTACK}},
      {"FireFly", "", {FireFly::DIE, FireFly::FLY}},
      {"Gecko", "", {Gecko::FADE_OUT, Gecko::IDLE, Gecko::IDLE_OUT}},
      {"Giraffe", "", {Giraffe::EAT}},
      {"Girl", "", {Girl::CHASE, Girl::CARESS, Girl::IDLE, Girl::WALK, Girl::SURPRISE}},
      {"God", "", {God::IDLE, God::ATTACK}},
      {"Gorilla", "", {Gorilla::IDLE, Gorilla::CLIMB, Gorilla::SHOUT, Gorilla::HIT, Gorilla::ELECTRIC}},
      {"Hippo", "", {Hippo::ANIMATION}},
      {"Kangaroo", "", {Kangaroo::JUMP, Kangaroo::IDLE, Kangaroo::DIE, Kangaroo::FALL}},
      {"Mantis",
       "",
       {Mantis::CUT_ROPE, Mantis::HIT1, Mantis::HIT2, Mantis::HIT3, Mantis::HIT4, Mantis::HIT5, Mantis::IDLE,
        Mantis::IDLE2}},
      {"Monkey",
       "",
       {Monkey::IDLE, Monkey::EAT_APPLE, Monkey::JUMP1, Monkey::JUMP2, Monkey::JUMP3, Monkey::BE_FIRED,
        Monkey::TURN, Monkey::DIE, Monkey::DIE_BLACK, Monkey::DIE_BLACK2}},
      {"Mosquito", "", {Mosquito::FLY, Mosquito::DIE}},
      {"Mouse", "", {Mouse::IDLE, Mouse::ATTACK, Mouse::WALK, Mouse::DIE, Mouse::CHOKE, Mouse::JUMP}},
      {"Pangolin", "", {Pangolin::ATTACK, Pangolin::DIE1, Pangolin::DIE2, Pangolin::IDLE}},
      {"Rabit", "", {Rabit::IDLE, Rabit::AFRAID, Rabit::EAT, Rabit::RUN, Rabit::TREE, Rabit::RUN2}},
      {"Rhino", "", {Rhino::IDLE, Rhino::DIE, Rhino::ATTACK, Rhino::DIE2}},
      {"Robot",
       "",
       {Robot::ATTACK, Robot::IDLE, Robot::IDLE2, Robot::SHOOT, Robot::SUDDEN, Robot::WALK, Robot::DIE}},
      {"Security",
       "",
       {Security::CRAZY, Security::PRUNING, Security::WALK, Security::IDLE, Security::AFRAID, Security::DIE,
        Security::SHOOT, Security::RUN_AFRAID, Security::ELECTRIC, Security::NET, Security::ELECTRIC2,
        Security::FLY, Security::RUN}},
      {"Skunk", "", {Skunk::DIE, Skunk::IDLE, Skunk::DEFLATE}},
      {"Snake", "", {Snake::SWIM, Snake::SWIM_WATER}},
      {"Squiltel", "", {Squiltel::FLY}},
      {"Shark", "", {Shark::IDLE, Shark::ATTACK, Shark::AFRAID}},
      {"Spider", "", {Spider::CREEP, Spider::SHOOT_SILK, Spider::ATTACK}},
      {"Tiger", "", {Tiger::ATTACK, Tiger::ELECTRIC, Tiger::IDLE, Tiger::RUN, Tiger::DIE}},
      {"Turtle", "", {Turtle::BREAK, Turtle::GATHER, Turtle::RING, Turtle::DIE}},
      {"Whale", "", {Whale::IDLE, Whale::IDLE2}},
      {"WoodBridge", "", {WoodBridge::BREAK}},
  };
  // A reference is enough, because the static rows outlive the tests, and const keeps one test
  // from changing what the other reads.
  return rows;
}

// A name that the skeleton runtime could never match: empty, padded, with a control character, or
// with an empty folder ("0//run", "/run", "run/").
bool IsWellFormed(std::string_view name) {
  // The empty check has to come first: front() and back() are undefined on an empty view, and the
  // short-circuit keeps them from being reached. Only spaces at the ends are refused here. A space
  // inside a name is allowed, which names under "Arc 1/" depend on, and a tab at either end is
  // caught by the loop below.
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  // A slash must have text on both sides. "1/run" passes and so does a deeper "a/b/run", while
  // "1//run" fails on the double slash and a lone "/" fails on its first character.
  if (name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos) return false;
  for (const char c : name) {
    // The cast matters where plain char is signed: a byte of a UTF-8 letter such as 0xC3 would
    // become -61, fall below 0x20 and be refused as a control character. With the cast it counts
    // as 195 and passes. The range ends just before the space, 0x20, and 0x7f is named separately
    // because it is a control character that lies above that range.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  // Says only that the form is acceptable. Letter case, spelling and folder are not judged here;
  // the folder is left to the second test.
  return true;
}

// Covers the rows with and without a folder alike. Failures do not stop the walk, so one run lists
// all malformed names instead of just the first.
TEST(Catalogue, EveryAnimationNameIsWellFormed) {
  for (const ClassNames& row : Catalogue()) {
    // Counts by index because the message needs the position. It starts at 0 and follows the order
    // of the table, so in the Eyes row IDLE is #0 and ATTACK is #1.
    for (std::size_t i = 0; i < row.names.size(); ++i) {
      // The message puts the name in quotes so that a space at either end, or an empty name, can
      // be seen in the output.
      EXPECT_TRUE(IsWellFormed(row.names[i]))
          << row.label << " constant #" << i << ": \"" << row.names[i] << "\"";
    }
  }
}

// Catches a constant that was given another level's folder, which the form check would accept:
// "3/run" is well formed, but it is wrong in a row whose folder is "2/".
TEST(Catalogue, PerLevelNamesSitInTheirLevelFolder) {
  for (const ClassNames& row : Catalogue()) {
    // An empty prefix matches any name, so without this line these rows would still pass, but with
    // comparisons that prove nothing.
    if (row.folder.empty()) continue;
    for (std::size_t i = 0; i < row.names.size(); ++i) {
      // Looks at the start of the name only, and exactly, including case. A name that is just the
      // folder, such as "1/", passes here and is refused by the form check for its closing slash,
      // so the two tests work as a pair.
      EXPECT_TRUE(row.names[i].starts_with(row.folder))
          << row.label << " constant #" << i << ": \"" << row.names[i] << "\" is outside \"" << row.folder
          << "\"";
    }
  }
}

}  // namespace
