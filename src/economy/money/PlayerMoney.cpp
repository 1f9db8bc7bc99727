#include "economy/money/PlayerMoney.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/storage/IKeyValueStore.h"
#include "platform/storage/StoredValues.h"
#include "track/coins/Coin.h"

namespace mr {
namespace {

// Sums that stop at the int maximum: a balance that high takes more coins without growing,
// instead of failing every coin.
int SaturatedSum(int a, int b) {
    return a > std::numeric_limits<int>::max() - b ? std::numeric_limits<int>::max() : a + b;
}

}  // namespace

PlayerMoney::PlayerMoney(IKeyValueStore& store) : _store(store) {
    if (!_store.HasKey(StoreKey)) {
        _store.SetInt(StoreKey, 0);
    }
    // A balance of another type or below 0 is kept aside, not read as 0 and overwritten.
    _value = ReadOwnedInt(_store, StoreKey, 0, 0, std::numeric_limits<int>::max());
}

void PlayerMoney::Add(const Coin& coin) {
    Add(coin.Reward());
}

void PlayerMoney::Add(int value) {
    if (value < 0) {
        throw std::invalid_argument("New value is negative! You can use 'TrySpentMoney()'");
    }
    _value = SaturatedSum(_value, value);
    _delta = SaturatedSum(_delta, value);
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
