#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace mr {

class Button;
class IPlayerMoney;
class ISaveLoadService;
class RewardButton;
class Upgrade;
class UpgradePurchase;
class UpgradePurchaseView;
class UpgradeRule;

// One purchase element of the upgrades panel: the buy button buys the next level with money,
// the rewarded ad gives one level for free. Every level-up and every change of the balance
// saves the game and refreshes the element while it is enabled. The buy button is
// interactable only when the balance covers the price.
class UpgradePurchasePresenter final : public Component {
    MR_COMPONENT(UpgradePurchasePresenter)

public:
    // Raised after a level bought or granted: the upgrade's new level (as the player counts
    // it) and the price paid (0 for a level by rewarded ad).
    Event<int, int> Purchased;

    // Creates the purchase of `upgrade` from the element's cost rule and start price. The
    // save/load service is held weakly (the level bootstrapper owns it). Throws
    // std::invalid_argument naming the object without a cost rule, upgrade or money.
    void Initialize(std::shared_ptr<Upgrade> upgrade, std::shared_ptr<IPlayerMoney> playerMoney,
                    const std::shared_ptr<ISaveLoadService>& saveLoadService);

    // Null before Initialize.
    UpgradePurchase* Purchase() const { return _upgradePurchase.get(); }
    // The buy button's action: buys when the balance covers the price.
    void TryBuy();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Subscribe();
    void OnUpgraded();
    void OnRewardGranted();
    void Refresh();

    int _startCost = 100;
    std::shared_ptr<UpgradeRule> _costRule;
    ObjectRef<UpgradePurchaseView> _upgradePurchaseView;
    ObjectRef<Button> _buyButton;
    ObjectRef<RewardButton> _rewardButton;
    std::unique_ptr<UpgradePurchase> _upgradePurchase;
    std::weak_ptr<ISaveLoadService> _saveLoadService;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
