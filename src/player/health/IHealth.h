#pragma once

#include "platform/events/Event.h"

namespace mr {

// Any integer health: the player's, a boss's. Displays and fights see health only through
// this interface.
class IHealth {
public:
    virtual ~IHealth() = default;

    virtual int CurrentValue() const = 0;
    // Raised by every change that leaves the value at 0, before `ValueChanged`.
    virtual Event<>& Dead() = 0;
    virtual void Change(int delta) = 0;
    // Raised after every change with the value after it.
    virtual Event<int>& ValueChanged() = 0;
};

}  // namespace mr
