#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class IPlayerMoney;
class ISaveLoadService;
class MoneyUpgradeMultiplier;
class UpgradePurchasePresenter;
class UpgradesData;

// The upgrades panel of the main menu: one purchase element for the money upgrade and one for
// the start health, and the money upgrade handed on to the reward multiplier's bonus element.
class UpgradesUI final : public Component {
    MR_COMPONENT(UpgradesUI)

public:
    // `upgradesData` is the saved record (shared with the saved game, so purchases land in the
    // next save); the save/load service is held weakly by the elements. Throws
    // std::logic_error naming the object when a purchase element is not set.
    void Initialize(std::shared_ptr<UpgradesData> upgradesData,
                    std::shared_ptr<IPlayerMoney> playerMoney,
                    const std::shared_ptr<ISaveLoadService>& saveLoadService);

    UpgradePurchasePresenter* HealthUpgrade() const { return _healthUpgrade.Get(); }
    UpgradePurchasePresenter* MoneyUpgrade() const { return _moneyUpgrade.Get(); }

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<UpgradePurchasePresenter> _healthUpgrade;
    ObjectRef<UpgradePurchasePresenter> _moneyUpgrade;
    ObjectRef<MoneyUpgradeMultiplier> _moneyUpgradeMultiplier;
    std::shared_ptr<UpgradesData> _upgradesData;
    std::shared_ptr<IPlayerMoney> _playerMoney;
};

}  // namespace mr
