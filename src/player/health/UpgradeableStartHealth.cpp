#include "player/health/UpgradeableStartHealth.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "economy/upgrades/Upgrade.h"

namespace mr {
namespace {

// Truncation toward zero; a value no int can hold is a broken upgrade rule, not a health.
int TruncateToHealth(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
        throw std::out_of_range("Upgraded start health out of range: " + std::to_string(value));
    }
    return static_cast<int>(value);
}

}  // namespace

UpgradeableStartHealth::UpgradeableStartHealth(std::shared_ptr<Upgrade> upgrade,
                                               const IHealth& startHealth)
    : _upgrade(std::move(upgrade)),
      _startValue(startHealth.CurrentValue()),
      _upgradedValue(_startValue) {
    if (!_upgrade) {
        throw std::invalid_argument("UpgradeableStartHealth needs a health upgrade, got none");
    }
    BuildUpgradedHealth();
    _upgradedSubscription = _upgrade->Upgraded().Connect(this, &UpgradeableStartHealth::OnUpgraded);
}

void UpgradeableStartHealth::BuildUpgradedHealth() {
    // Always from the base value: a second purchase must not raise the first one's result.
    int value = TruncateToHealth(_upgrade->Apply(static_cast<float>(_startValue)));
    auto health = std::make_unique<Health>(value);
    _upgradedValue = value;
    _deadRelay = health->Dead().Connect([this] { _dead.Raise(); });
    _valueChangedRelay = health->ValueChanged().Connect([this](int v) { _valueChanged.Raise(v); });
    _health = std::move(health);
}

void UpgradeableStartHealth::OnUpgraded() {
    if (_health->CurrentValue() != _upgradedValue) {
        return;
    }
    BuildUpgradedHealth();
    _valueChanged.Raise(_health->CurrentValue());
}

}  // namespace mr
