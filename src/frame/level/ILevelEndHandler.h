#pragma once

#include "platform/events/Event.h"

namespace mr {

class Player;

// How a level ended: lost (with the player who died) or won (with the score). Each is raised
// at most once per level, and never both.
class ILevelEndHandler {
public:
    virtual ~ILevelEndHandler() = default;

    Event<Player&> Lost;
    Event<int> Won;
};

}  // namespace mr
