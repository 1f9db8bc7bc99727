#include "economy/money/PlayerMoney.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/storage/IKeyValueStore.h"
#include "track/coins/Coin.h"

namespace mr {
namespace {

bool SumOverflows(int a, int b) {
    return b > 0 && a > std::numeric_limits<int>::max() - b;
}

}  // namespace

PlayerMoney::PlayerMoney(IKeyValueStore& store) : _store(store) {
    if (!_store.HasKey(StoreKey)) {
        _store.SetInt(StoreKey, 0);
    }
    _value = _store.GetInt(StoreKey);
}

void PlayerMoney::Add(const Coin& coin) {
    Add(coin.Reward());
}

void PlayerMoney::Add(int value) {
    if (value < 0) {
        throw std::invalid_argument("New value is negative! You can use 'TrySpentMoney()'");
    }
    if (SumOverflows(_value, value) || SumOverflows(_delta, value)) {
        throw std::overflow_error("Money overflows: balance " + std::to_string(_value) +
                                  ", level earnings " + std::to_string(_delta) + ", adding " +
                                  std::to_string(value));
    }
    _value += value;
    _delta += value;
    StoreAndNotify();
}

bool PlayerMoney::TrySpent(int value) {
    if (value < 0) {
        throw std::invalid_argument("Price is negative: " + std::to_string(value));
    }
    if (_value < value) {
        return false;
    }
    _value -= value;
    StoreAndNotify();
    return true;
}

void PlayerMoney::StoreAndNotify() {
    _store.SetInt(StoreKey, _value);
    _valueChanged.Raise(_value);
}

}  // namespace mr
