#pragma once
#include <cstdint>

namespace Const {

// Which character the level-complete popup shows for a level.
enum class COMPLETE_TYPE : std::int32_t { DOG = 0, DOG_FOOT = 1, BOY2 = 2, GIRL3 = 3 };

}  // namespace Const
