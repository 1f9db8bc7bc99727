#pragma once

#include <string_view>

namespace mr::AnimatorConstants {

// Parameter and state names of the monster state machines (a reporting state carries the name
// of its parameter), the attack clips' impact event, and the level earnings store key.
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view PowerAttack = "PowerAttack";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Hit = "Hit";
inline constexpr std::string_view LevelMoney = "LevelMoney";

}  // namespace mr::AnimatorConstants
