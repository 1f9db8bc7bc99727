/*
 * Computes a level's bonus and applies it to a value by multiplying, adding or both.
 */
#include "economy/upgrades/UpgradeRule.h"

#include <cmath>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

float UpgradeRule::GetForLevel(int upgradeLevel) const {
    float k = _increaseForLevel * static_cast<float>(upgradeLevel);
    // Without linear growth, or at level 0, the factor becomes 1 so that the exponential part is
    // not wiped out.
    if (k == 0.0f) {
        k = 1.0f;
    }
    return std::pow(_multiplyForLevel, static_cast<float>(upgradeLevel)) * k;
}

float UpgradeRule::Apply(float upgradableValue, int upgradeLevel, float startValue) const {
    if (upgradeLevel == 0) {
        return upgradableValue;
    }
    float g = GetForLevel(upgradeLevel);
    float v = upgradableValue;
    // With both flags set the multiplication comes first: value 10, bonus 1.5 and start value 1
    // give 25, then 27.5.
    if (_multiplyUpgradeValue) {
        v = (g + startValue) * v;
    }
    if (_addUpgradeValue) {
        v = g + v + startValue;
    }
    return v;
}

void UpgradeRule::Fields(FieldVisitor& v) {
    v("_multiplyUpgradeValue", _multiplyUpgradeValue);
    v("_addUpgradeValue", _addUpgradeValue);
    v("_increaseForLevel", _increaseForLevel);
    v("_multiplyForLevel", _multiplyForLevel);
}

}  // namespace mr
