#pragma once

#include <memory>

#include "economy/upgrades/IUpgradable.h"
#include "economy/upgrades/Upgrade.h"
#include "platform/events/Subscription.h"

namespace mr {

class IPlayerMoney;
class UpgradeRule;

// Buying an upgrade with money: the price of the next level is the start price through a cost
// rule at the upgrade's present level. `Upgraded` is raised after each level-up and also after
// every change of the balance, so that an offer follows what the player can afford. One per
// purchase element and level scene; it holds the money and the upgrade (shared with the saved
// game) for as long as it lives.
class UpgradePurchase final : public IUpgradable {
public:
    // Throws std::invalid_argument for a missing upgrade, cost rule or money.
    UpgradePurchase(std::shared_ptr<Upgrade> upgrade, std::shared_ptr<UpgradeRule> costRule,
                    float startCost, std::shared_ptr<IPlayerMoney> playerMoney);
    UpgradePurchase(const UpgradePurchase&) = delete;
    UpgradePurchase& operator=(const UpgradePurchase&) = delete;

    // The price of the next level, truncated toward zero.
    int Cost() const;
    bool CanBuy() const;
    int Level() const override;
    // The value the next level would give: start value plus the rule's bonus of that level.
    float CurrentValue() const;
    // Spends the price and levels up when the balance covers it; otherwise changes nothing.
    bool TryBuy();
    // One level, paid or not: the upgrade's level-up (its own Upgraded), then this Upgraded.
    void LevelUp() override;
    Event<>& Upgraded() override { return _upgraded; }

    const Upgrade& PurchaseUpgrade() const { return *_purchaseUpgrade; }

private:
    Upgrade _costUpgrade;
    std::shared_ptr<Upgrade> _purchaseUpgrade;
    std::shared_ptr<IPlayerMoney> _playerMoney;
    float _startCost = 0.0f;
    Event<> _upgraded;
    Subscription _moneyChanged;
};

}  // namespace mr
