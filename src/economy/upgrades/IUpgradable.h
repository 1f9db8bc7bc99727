#pragma once

#include "platform/events/Event.h"

namespace mr {

// Something that can be bought level by level.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    // The level as shown to the player: 1 when never bought.
    virtual int Level() const = 0;
    virtual void LevelUp() = 0;
    virtual Event<>& Upgraded() = 0;
};

}  // namespace mr
