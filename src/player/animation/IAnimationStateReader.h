#pragma once

#include "player/animation/AnimatorState.h"

namespace mr {

// Learns which states a state machine enters and leaves, by the states' name ids. Reporters on
// the states find it on the state machine's object.
class IAnimationStateReader {
public:
    virtual ~IAnimationStateReader() = default;

    virtual void EnteredState(int stateHash) = 0;
    virtual void ExitedState(int stateHash) = 0;
    virtual AnimatorState State() const = 0;
};

}  // namespace mr
