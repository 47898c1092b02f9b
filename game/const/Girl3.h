/*
 * Supplies fixed animation names, grouped so that FAIL and SUCCESS can mean a different string in
 * each level. Each value includes its folder, so M31::FAIL is "1/fail" and M32::FAIL is "2/fail".
 */
#pragma once
#include <string_view>

namespace Const {

// The girl of map 3: M30 holds her shared animations (folder "0"), M3N those of level N.
struct Girl3 {
  struct M30 {
    static constexpr std::string_view IDLE = "0/idle";
    static constexpr std::string_view KISS = "0/kiss";
    static constexpr std::string_view ANGER = "0/anger";
    static constexpr std::string_view SAD = "0/sad";
    static constexpr std::string_view WALK = "0/walk";
    static constexpr std::string_view WIN = "0/win";
    // RUN and RUN_CRY are separate animations, so the crying run replaces the plain one rather
    // than adding to it.
    static constexpr std::string_view RUN = "0/run";
    static constexpr std::string_view RUN_CRY = "0/run cry";
  };
  struct M31 {
    static constexpr std::string_view AFRAID = "1/afraid";
    static constexpr std::string_view DIE = "1/die";
    static constexpr std::string_view FAIL = "1/fail";
    static constexpr std::string_view SUCCESS = "1/success";
  };
  struct M32 {
    static constexpr std::string_view RAIN = "2/mua";
    static constexpr std::string_view FAIL = "2/fail";
  };
  // This level has three failures, kept in a "3/fail" folder. FAIL3 does not continue the
  // numbering of the first two values, so do not build the string from a number.
  struct M33 {
    static constexpr std::string_view IDLE = "3/dan ga";
    static constexpr std::string_view SUCCESS = "3/success";
    static constexpr std::string_view FAIL1 = "3/fail/fail 1";
    static constexpr std::string_view FAIL2 = "3/fail/fail 2";
    static constexpr std::string_view FAIL3 = "3/fail/bi mo";
  };
};

}  // namespace Const
