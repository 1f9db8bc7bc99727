#pragma once

#include "platform/resources/Asset.h"

namespace mr {

// A data asset that turns an upgrade level into a bonus: linear growth per level times
// exponential growth per level. Also prices purchases (a cost rule over the start price).
class UpgradeRule : public Asset {
public:
    bool MultiplyUpgradeValue() const { return _multiplyUpgradeValue; }
    bool AddUpgradeValue() const { return _addUpgradeValue; }
    float IncreaseForLevel() const { return _increaseForLevel; }
    float MultiplyForLevel() const { return _multiplyForLevel; }

    // g(L) = MultiplyForLevel^L * k, k = IncreaseForLevel * L, or 1 when that product is 0.
    float GetForLevel(int upgradeLevel) const;
    // The value with the bonus of `upgradeLevel` applied; level 0 leaves it unchanged.
    float Apply(float upgradableValue, int upgradeLevel, float startValue) const;

    void Fields(FieldVisitor& v) override;

    // For rules made in code (tests, cost rules built by tools).
    UpgradeRule() = default;
    UpgradeRule(bool multiply, bool add, float increaseForLevel, float multiplyForLevel)
        : _multiplyUpgradeValue(multiply),
          _addUpgradeValue(add),
          _increaseForLevel(increaseForLevel),
          _multiplyForLevel(multiplyForLevel) {}

private:
    bool _multiplyUpgradeValue = false;
    bool _addUpgradeValue = false;
    float _increaseForLevel = 0.0f;
    float _multiplyForLevel = 1.0f;
};

}  // namespace mr
