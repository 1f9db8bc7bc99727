/*
 * Sells levels of a shared upgrade: the price comes from a cost rule taken at the upgrade's bought
 * level, TryBuy spends it, and LevelUp advances the upgrade before announcing it.
 */
#include "economy/upgrades/UpgradePurchase.h"

#include <stdexcept>

#include "economy/money/IPlayerMoney.h"
#include "economy/upgrades/TruncatedInt.h"
#include "economy/upgrades/UpgradeRule.h"

namespace mr {

UpgradePurchase::UpgradePurchase(std::shared_ptr<Upgrade> upgrade,
                                 std::shared_ptr<UpgradeRule> costRule, float startCost,
                                 std::shared_ptr<IPlayerMoney> playerMoney)
    : _costUpgrade(costRule, 0.0f),
      _purchaseUpgrade(std::move(upgrade)),
      _playerMoney(std::move(playerMoney)),
      _startCost(startCost) {
    // The upgrade and money parameters have been moved from by now, so the members are tested;
    // costRule was only copied.
    if (!_purchaseUpgrade || !costRule || !_playerMoney) {
        throw std::invalid_argument("UpgradePurchase needs an upgrade, a cost rule and money");
    }
    _moneyChanged = _playerMoney->ValueChanged().Connect([this](int) { _upgraded.Raise(); });
}

int UpgradePurchase::Cost() const {
    // With a start cost of 100 and a multiplying rule of 1.5 per level without linear growth, two
    // bought levels give 2.25 * 100 = 225.
    return TruncatedInt(_costUpgrade.Apply(_startCost, _purchaseUpgrade->BoughtLevel()));
}

bool UpgradePurchase::CanBuy() const {
    return _playerMoney->Value() >= Cost();
}

int UpgradePurchase::Level() const {
    return _purchaseUpgrade->BoughtLevel() + 1;
}

float UpgradePurchase::CurrentValue() const {
    return _purchaseUpgrade->StartValue() +
           _purchaseUpgrade->GetValueForLevel(_purchaseUpgrade->BoughtLevel() + 1);
}

bool UpgradePurchase::TryBuy() {
    // A successful spend changes the balance, so Upgraded is raised once at the old level before
    // LevelUp raises it again.
    if (!_playerMoney->TrySpent(Cost())) {
        return false;
    }
    LevelUp();
    return true;
}

void UpgradePurchase::LevelUp() {
    _purchaseUpgrade->LevelUp();
    _upgraded.Raise();
}

}  // namespace mr
