/*
 * Supplies fixed animation names, grouped in nested structs so that IDLE can stand for a different
 * string in each level. Read a group name as M2 followed by the level: M210 is level 10, and its
 * IDLE is "10/idle". Levels 12 and 13 have no group.
 */
#pragma once
#include <string_view>

namespace Const {

// The boy of map 2. M20 holds the animations shared by all levels (folder "0" and a few at the
// top level); M2N holds those of level N.
struct Boy2 {
  // Numbers and words in these constants do not always follow the values. AFRAID2 is "0/laser"
  // while AFRAID3 is "0/afraid 2", and "0/fall" belongs to ELECTRIC_DIE while FALL is "fall2". Go
  // by the constant, not by a similar string.
  struct M20 {
    static constexpr std::string_view CONFUSION = "0/0";
    static constexpr std::string_view AFRAID = "0/afraid";
    static constexpr std::string_view AFRAID2 = "0/laser";
    static constexpr std::string_view AFRAID3 = "0/afraid 2";
    static constexpr std::string_view WALK = "0/walk";
    static constexpr std::string_view WIN = "0/win";
    static constexpr std::string_view RUN = "0/run";
    static constexpr std::string_view RUN_SMILE = "0/run 2";
    static constexpr std::string_view ELECTRIC_DIE = "0/fall";
    static constexpr std::string_view JUMP = "0/jump";
    static constexpr std::string_view CREEP = "creep";
    static constexpr std::string_view FALL = "fall2";
    static constexpr std::string_view FLY = "fly";
    static constexpr std::string_view CREEP_SMOKE = "creepsmoke";
    static constexpr std::string_view IDLE_SMOKE = "idlesmoke";
    static constexpr std::string_view JUMP_SPIDER = "jump spider";
    // Carries a level number in its value but belongs to this shared group, not to M29.
    static constexpr std::string_view OPEN_DOOR = "level9";
  };
  struct M21 {
    static constexpr std::string_view LOST = "1/bi lac";
  };
  struct M22 {
    static constexpr std::string_view IDLE = "2/idle";
  };
  struct M23 {
    static constexpr std::string_view HUNGRY = "3/doi bung";
  };
  // Two distinct animations, so a caller has to choose one by number.
  struct M24 {
    static constexpr std::string_view BE_TRAPPED_1 = "4/mac bay 1";
    static constexpr std::string_view BE_TRAPPED_2 = "4/mac bay 2";
  };
  struct M25 {
    static constexpr std::string_view IDLE = "5/bun lay";
  };
  struct M26 {
    static constexpr std::string_view FALL = "6/nga";
  };
  struct M27 {
    static constexpr std::string_view IDLE = "7/cai ao";
    static constexpr std::string_view SIT = "7/ngoi tren van go";
  };
  struct M28 {
    static constexpr std::string_view IDLE = "8/bi can duong";
  };
  struct M29 {
    static constexpr std::string_view IDLE = "9/k thay duong";
  };
  struct M210 {
    static constexpr std::string_view IDLE = "10/idle";
  };
  struct M211 {
    static constexpr std::string_view IDLE = "11/gap cay";
  };
  // Level 14's animation sits outside the numbered folders in the skeleton data.
  struct M214 {
    static constexpr std::string_view IDLE = "level14";
  };
};

}  // namespace Const
