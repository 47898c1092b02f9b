/*
 * Supplies fixed animation names, grouped by level in nested structs so that short constants can
 * be reused: M13::DIE and M14::DIE are different strings. A value starts with its level's folder,
 * and many groups add a "success" or "fail" folder after it. A mistyped constant stops the build,
 * but a mistyped value still compiles, so copy values exactly.
 */
#pragma once
#include <string_view>

namespace Const {

// The dog of map 1: M1N holds the animations of its level N, M21 those of level 1 of map 2.
struct DogMain {
  // The FOOT constants are a second set of moves beside the plain ones: RUN and RUN_FOOT are
  // different animations, as are IDLE and IDLE_FOOT.
  struct M11 {
    static constexpr std::string_view LIE = "1/lie";
    static constexpr std::string_view RUN = "1/run";
    static constexpr std::string_view IDLE = "1/idle";
    static constexpr std::string_view IDLE_FOOT = "1/idle 2 chan";
    static constexpr std::string_view RUN_FOOT = "1/run 2 chan";
    static constexpr std::string_view WALK_FOOT = "1/walk 2 chan";
    static constexpr std::string_view HOPE = "1/hope";
  };
  struct M12 {
    static constexpr std::string_view STOMP = "2/do chan";
    static constexpr std::string_view FRIGHTEN = "2/dieu khien";
  };
  // JUMP_1 to JUMP_3 are the numbered steps of the success branch; JUMP_FAIL is a single animation
  // in the fail branch.
  struct M13 {
    static constexpr std::string_view JUMP_FAIL = "3/fail/nhay qua";
    static constexpr std::string_view DIE = "3/fail/bi chu danh";
    static constexpr std::string_view CRAZY = "3/success/phat dien";
    static constexpr std::string_view JUMP_1 = "3/success/step1";
    static constexpr std::string_view JUMP_2 = "3/success/step2";
    static constexpr std::string_view JUMP_3 = "3/success/step3";
  };
  // HUNGRY and SEE_HOT lie directly in the level folder, outside both outcomes. The bracketed
  // number in DIE is part of the name.
  struct M14 {
    static constexpr std::string_view HUNGRY = "4/hungry";
    static constexpr std::string_view SEE_HOT = "4/see";
    static constexpr std::string_view HAPPY = "4/success/happy";
    static constexpr std::string_view EAT_HOT = "4/success/eat";
    static constexpr std::string_view DIE = "4/fail/bi dam chet (7)";
  };
  // STOP belongs to neither outcome, FLY_BALLOON is the success animation, and the two BABE names
  // are in the fail folder.
  struct M15 {
    static constexpr std::string_view STOP = "5/gap cai ho";
    static constexpr std::string_view FLY_BALLOON = "5/success/bong bay";
    static constexpr std::string_view JUMP_BABE = "5/fail/nhay vao xe be";
    // The doubled blank is in the skeleton data.
    static constexpr std::string_view DIE_BABE = "5/fail/bi phat hien  (6)";
  };
  struct M16 {
    static constexpr std::string_view WALK_CLOTHES = "6/success/walk";
    static constexpr std::string_view UNDER_BOX = "6/fail/chui trong hop";
  };
  // The idle animation is named after its level, which gives "7/7"; the first 7 is the folder.
  struct M17 {
    static constexpr std::string_view IDLE = "7/7";
    static constexpr std::string_view PASS = "7/success/ban tay";
    static constexpr std::string_view FAIL = "7/fail/cuc xuong";
  };
  // Success and failure have two animations each, and WANT_APPLE stands outside both.
  struct M18 {
    static constexpr std::string_view WANT_APPLE = "8/muon an tao";
    static constexpr std::string_view BOXING = "8/success/dam boxing";
    static constexpr std::string_view EAT_APPLE = "8/success/an tao";
    static constexpr std::string_view THROW_STONE = "8/fail/nem da";
    static constexpr std::string_view STONE_FALL = "8/fail/roi trung dau";
  };
  struct M19 {
    static constexpr std::string_view FRIGHTEN = "9/fail/bi phat hien";
    static constexpr std::string_view JUMP = "9/success/dung len";
    static constexpr std::string_view TO_STONE = "9/success/be da";
  };
  // FAN is the whole value "10/success": here "success" is the animation's own name, not a folder
  // as in most other groups. M112 has the same form.
  struct M110 {
    static constexpr std::string_view ATTACK_EAGLE = "10/fail/phi lao";
    static constexpr std::string_view DIE_EAGLE = "10/fail/bi mo";
    static constexpr std::string_view FAN = "10/success";
  };
  // Both poison-related names are in the fail folder. The capital letter in the DRINK value is
  // part of the string.
  struct M111 {
    static constexpr std::string_view WANT_DRINK = "11/khat nuoc";
    static constexpr std::string_view DRINK = "11/success/Uong";
    static constexpr std::string_view DRINK_POISON = "11/fail/uong nuoc doc";
    static constexpr std::string_view DRINK_DIE = "11/fail/ngo doc chet";
  };
  struct M112 {
    static constexpr std::string_view VOMIT = "12/buon non";
    static constexpr std::string_view WEAR_MASH = "12/fail/deo khau trang";
    static constexpr std::string_view FAN = "12/success";
  };
  // The failed jump is split into a start and an end animation. Their values put "fail 1" and
  // "fail 2" directly under the level, with no fail folder.
  struct M113 {
    static constexpr std::string_view THROW_MEAT = "13/nem mieng thit";
    static constexpr std::string_view JUMP_CORCODIE_START = "13/fail 1";
    static constexpr std::string_view JUMP_CORCODIE_END = "13/fail 2";
  };
  struct M114 {
    static constexpr std::string_view IDLE = "14/idle";
    static constexpr std::string_view FLY_FAIL = "14/fail/bong bay";
  };
  struct M115 {
    static constexpr std::string_view IDLE = "15/cong khoa";
    static constexpr std::string_view SHOCK = "15/fail/kim";
    static constexpr std::string_view OPEN_DOOR = "15/success/mo cua";
  };
  // WC and GO_WC are easy to mix up: the first is in the fail folder, the second in the success
  // folder.
  struct M116 {
    static constexpr std::string_view WANT_WC = "16/buon wc";
    static constexpr std::string_view WC = "16/fail/di wc";
    static constexpr std::string_view DIE = "16/fail/bi bat";
    static constexpr std::string_view GO_WC = "16/success/di nha vs";
  };
  // The bracketed words in the two COLD values are part of the names. COLD_WALK and WALK are
  // different animations, and WALK is in the success folder.
  struct M117 {
    static constexpr std::string_view COLD_IDLE = "17/bi lanh (idle)";
    static constexpr std::string_view COLD_WALK = "17/bi lanh (walk)";
    static constexpr std::string_view DIE_2 = "17/fail/die";
    static constexpr std::string_view FIRE = "17/fail/fire";
    static constexpr std::string_view WEAR = "17/success/mac ao";
    static constexpr std::string_view WALK = "17/success/walk";
  };
  struct M118 {
    static constexpr std::string_view BITE_BOSS = "18/fail/can chu";
    static constexpr std::string_view CARESS = "18/success/duoc vuot ve";
  };
  // The folder is written "(2)" with its brackets, unlike the plain level numbers above. Boy2 also
  // has an M21, which is a separate type with other values.
  struct M21 {
    static constexpr std::string_view SMELL = "(2)/ngui";
    static constexpr std::string_view FAINT = "(2)/ngat";
  };
};

}  // namespace Const
