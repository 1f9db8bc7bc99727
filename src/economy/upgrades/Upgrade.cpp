/*
 * Counts how often an upgrade was bought and leaves the bonus arithmetic to its rule, passing its
 * own start value along.
 */
#include "economy/upgrades/Upgrade.h"

#include <stdexcept>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

// A default-constructed Upgrade holds no rule; the calculations go through here to throw instead
// of dereferencing null.
const UpgradeRule& RuleOf(const std::shared_ptr<UpgradeRule>& rule) {
    if (!rule) {
        throw std::logic_error("upgrade has no rule");
    }
    return *rule;
}

}  // namespace

void Upgrade::LevelUp() {
    _level += 1;
    // Raised after the count has grown, so listeners read the new level.
    _upgraded.Raise();
}

float Upgrade::GetValueForLevel(int level) const {
    return RuleOf(_upgradeRule).GetForLevel(level);
}

float Upgrade::Apply(float value) const {
    return RuleOf(_upgradeRule).Apply(value, _level, _startValue);
}

float Upgrade::Apply(float value, int customUpgradeLevel) const {
    return RuleOf(_upgradeRule).Apply(value, customUpgradeLevel, _startValue);
}

void Upgrade::Fields(FieldVisitor& v) {
    v("_upgradeRule", _upgradeRule);
    v("_level", _level);
    v("_startValue", _startValue);
}

}  // namespace mr
