#pragma once

#include "platform/events/Event.h"

namespace mr {

class Coin;

// The player's money balance as coins, fights, rewards and purchases see it.
class IPlayerMoney {
public:
    virtual ~IPlayerMoney() = default;

    virtual int Value() const = 0;
    // The sum of all additions made through this object: the earnings of the present level.
    virtual int Delta() const = 0;
    // Adds the coin's reward unchanged (the money upgrade is paid once per level, not per coin).
    virtual void Add(const Coin& coin) = 0;
    // Throws std::invalid_argument for a negative amount; spending goes through `TrySpent`.
    virtual void Add(int value) = 0;
    // Raised after every change of the balance, with the new balance.
    virtual Event<int>& ValueChanged() = 0;
    // Spends `value` when the balance covers it; otherwise changes nothing and returns false.
    virtual bool TrySpent(int value) = 0;
};

}  // namespace mr
