#pragma once

#include <memory>

#include "economy/upgrades/IUpgradable.h"
#include "economy/upgrades/UpgradeRule.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// A bought upgrade as saved in the game record: its rule (saved as the rule asset's resource
// path, so it names the same asset after a restart), how often it was bought and the start
// value added to the bonus. The `Upgraded` event is not saved.
class Upgrade : public IUpgradable {
public:
    Upgrade() = default;
    Upgrade(std::shared_ptr<UpgradeRule> upgradeRule, float startValue)
        : _upgradeRule(std::move(upgradeRule)), _startValue(startValue) {}
    Upgrade(const Upgrade& other)
        : _upgradeRule(other._upgradeRule), _level(other._level), _startValue(other._startValue) {}
    Upgrade& operator=(const Upgrade& other) {
        _upgradeRule = other._upgradeRule;
        _level = other._level;
        _startValue = other._startValue;
        return *this;
    }

    int Level() const override { return _level + 1; }
    void LevelUp() override;
    Event<>& Upgraded() override { return _upgraded; }

    // How often it was bought (the saved level, from 0).
    int BoughtLevel() const { return _level; }
    float StartValue() const { return _startValue; }
    const std::shared_ptr<UpgradeRule>& Rule() const { return _upgradeRule; }
    void SetRule(std::shared_ptr<UpgradeRule> rule) { _upgradeRule = std::move(rule); }

    float GetValueForLevel(int level) const;
    float Apply(float value) const;
    float Apply(float value, int customUpgradeLevel) const;

    void Fields(FieldVisitor& v);

private:
    std::shared_ptr<UpgradeRule> _upgradeRule;
    int _level = 0;
    float _startValue = 0.0f;
    Event<> _upgraded;
};

}  // namespace mr
