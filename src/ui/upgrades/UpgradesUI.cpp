/*
 * Hands the saved upgrades to the elements that sell or use them. Initialize checks what it needs,
 * makes a pointer to each upgrade inside the shared record, and sets up both purchase elements
 * with the same money and save service. The bonus element then gets the very upgrade object that
 * the money element raises, so both work on one level.
 */
#include "ui/upgrades/UpgradesUI.h"

#include <stdexcept>
#include <string>

#include "frame/save/UpgradesData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/multiplier/MoneyUpgradeMultiplier.h"
#include "ui/upgrades/UpgradePurchasePresenter.h"

namespace mr {

MR_REGISTER_COMPONENT(UpgradesUI);

void UpgradesUI::Fields(FieldVisitor& v) {
    v("_healthUpgrade", _healthUpgrade);
    v("_moneyUpgrade", _moneyUpgrade);
    v("_moneyUpgradeMultiplier", _moneyUpgradeMultiplier);
}

void UpgradesUI::Initialize(std::shared_ptr<UpgradesData> upgradesData,
                            std::shared_ptr<IPlayerMoney> playerMoney,
                            const std::shared_ptr<ISaveLoadService>& saveLoadService) {
    UpgradePurchasePresenter* health = _healthUpgrade.Get();
    UpgradePurchasePresenter* money = _moneyUpgrade.Get();
    // Checked before anything is stored, so a failed call leaves the panel and its elements as
    // they were.
    if (health == nullptr || money == nullptr || !upgradesData) {
        throw std::logic_error(
            ErrorText(" needs its _healthUpgrade and _moneyUpgrade and the saved "
                      "upgrades"));
    }
    _upgradesData = std::move(upgradesData);
    _playerMoney = std::move(playerMoney);
    // These pointers aim at a member but share ownership of the whole record. The record therefore
    // lives as long as any element holds its upgrade, and a level bought there changes the record
    // itself, not a copy.
    std::shared_ptr<Upgrade> moneyUpgrade(_upgradesData, &_upgradesData->MoneyUpgrade);
    std::shared_ptr<Upgrade> healthUpgrade(_upgradesData, &_upgradesData->HealthUpgrade);
    money->Initialize(moneyUpgrade, _playerMoney, saveLoadService);
    health->Initialize(healthUpgrade, _playerMoney, saveLoadService);
    if (_moneyUpgradeMultiplier.Get() == nullptr) {
        // The bonus element lives on the reward multiplier screen, which comes from another
        // template than this panel; the scene's one is meant.
        for (MoneyUpgradeMultiplier* found : GetWorld().FindAll<MoneyUpgradeMultiplier>(true)) {
            // The first one found is kept in the reference, so a later Initialize needs no search
            // while it exists.
            _moneyUpgradeMultiplier = found;
            break;
        }
    }
    // A scene without a bonus element is allowed; the purchases work without it.
    if (MoneyUpgradeMultiplier* bonus = _moneyUpgradeMultiplier.Get()) {
        bonus->Initialize(moneyUpgrade);
    }
}

}  // namespace mr
