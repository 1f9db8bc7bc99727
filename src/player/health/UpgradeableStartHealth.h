#pragma once

#include <memory>

#include "platform/events/Subscription.h"
#include "player/health/Health.h"

namespace mr {

class Upgrade;

// The player's health during a level: an inner `Health` whose start value is the base start
// health raised by the health upgrade. An upgrade bought while the health is untouched (in
// the menu, before the run) rebuilds the inner health; once the health has changed, a purchase
// takes effect from the next level scene.
// The upgrade is shared with the saved game that holds it, so it lives as long as this object.
class UpgradeableStartHealth final : public IHealth {
public:
    // Takes the base start value from `startHealth`, which is not kept. Throws
    // std::invalid_argument when `upgrade` is null.
    UpgradeableStartHealth(std::shared_ptr<Upgrade> upgrade, const IHealth& startHealth);
    UpgradeableStartHealth(const UpgradeableStartHealth&) = delete;
    UpgradeableStartHealth& operator=(const UpgradeableStartHealth&) = delete;

    int CurrentValue() const override { return _health->CurrentValue(); }
    Event<>& Dead() override { return _dead; }
    void Change(int delta) override { _health->Change(delta); }
    Event<int>& ValueChanged() override { return _valueChanged; }

private:
    void BuildUpgradedHealth();
    void OnUpgraded();

    std::shared_ptr<Upgrade> _upgrade;
    int _startValue;
    std::unique_ptr<Health> _health;
    int _upgradedValue;
    Event<> _dead;
    Event<int> _valueChanged;

    // Relays from the present inner health; replaced with it.
    Subscription _deadRelay;
    Subscription _valueChangedRelay;
    Subscription _upgradedSubscription;
};

}  // namespace mr
