#pragma once

namespace mr {

// The actions a monster's state machine reports; `Unknown` for any other state (dying too).
enum class AnimatorState : int {
    Unknown = 0,
    Idle = 1,
    Attack = 2,
    Run = 3,
    Victory = 4,
    PowerAttack = 5,
};

}  // namespace mr
