#pragma once

#include "economy/money/IPlayerMoney.h"

namespace mr {

class IKeyValueStore;

// The money balance kept in the persistent store under "PlayerMoney", written after every
// change so nothing is lost when a level is left. One per level scene: `Delta` restarts with it.
// The store must outlive this object (it lives as long as the app).
class PlayerMoney final : public IPlayerMoney {
public:
    static constexpr const char* StoreKey = "PlayerMoney";

    // Stores a balance of 0 when the store has none, then reads the balance.
    explicit PlayerMoney(IKeyValueStore& store);
    PlayerMoney(const PlayerMoney&) = delete;
    PlayerMoney& operator=(const PlayerMoney&) = delete;

    int Value() const override { return _value; }
    int Delta() const override { return _delta; }
    void Add(const Coin& coin) override;
    // Throws std::overflow_error when the balance or `Delta` could not hold the sum.
    void Add(int value) override;
    Event<int>& ValueChanged() override { return _valueChanged; }
    // Throws std::invalid_argument for a negative price, which would add money.
    bool TrySpent(int value) override;

private:
    void StoreAndNotify();

    IKeyValueStore& _store;
    int _value = 0;
    Event<int> _valueChanged;
    int _delta = 0;
};

}  // namespace mr
