/*
 * Joins one upgrade's purchase to its buttons, its view and the saved game. Initialize builds the
 * purchase, Subscribe ties the events to the handlers, and the purchase's Upgraded event leads to
 * OnUpgraded, which saves and then redraws. Initialize and OnEnable may come in either order:
 * Subscribe and Refresh do nothing until there is a purchase, and Initialize calls both itself on
 * an element that is already enabled.
 */
#include "ui/upgrades/UpgradePurchasePresenter.h"

#include <stdexcept>
#include <string>

#include "economy/upgrades/UpgradePurchase.h"
#include "economy/upgrades/UpgradeRule.h"
#include "frame/save/ISaveLoadService.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Button.h"
#include "ui/buttons/RewardButton.h"
#include "ui/upgrades/UpgradePurchaseView.h"

namespace mr {

MR_REGISTER_COMPONENT(UpgradePurchasePresenter);

void UpgradePurchasePresenter::Fields(FieldVisitor& v) {
    v("_startCost", _startCost);
    v("_costRule", _costRule);
    v("_upgradePurchaseView", _upgradePurchaseView);
    v("_buyButton", _buyButton);
    v("_rewardButton", _rewardButton);
}

void UpgradePurchasePresenter::Initialize(
    std::shared_ptr<Upgrade> upgrade, std::shared_ptr<IPlayerMoney> playerMoney,
    const std::shared_ptr<ISaveLoadService>& saveLoadService) {
    if (!_costRule || !upgrade || !playerMoney) {
        throw std::invalid_argument(ErrorText(" needs a _costRule, an upgrade and money"));
    }
    // Lets go of the former purchase's event before the assignment below destroys that purchase.
    _subscriptions.Clear();
    _upgradePurchase = std::make_unique<UpgradePurchase>(
        std::move(upgrade), _costRule, static_cast<float>(_startCost), std::move(playerMoney));
    _saveLoadService = saveLoadService;
    if (IsActiveAndEnabled()) {
        Subscribe();
        Refresh();
    }
}

void UpgradePurchasePresenter::OnEnable() {
    Subscribe();
}

void UpgradePurchasePresenter::OnDisable() {
    _subscriptions.Clear();
}

// OnEnable only subscribes, so an element initialized while it was inactive is first drawn here.
void UpgradePurchasePresenter::Start() {
    Refresh();
}

void UpgradePurchasePresenter::Subscribe() {
    // Starting from an empty set keeps a repeated call from connecting the handlers twice, which
    // would turn one click into two purchases.
    _subscriptions.Clear();
    if (!_upgradePurchase) {
        return;
    }
    _subscriptions +=
        _upgradePurchase->Upgraded().Connect(this, &UpgradePurchasePresenter::OnUpgraded);
    if (RewardButton* reward = _rewardButton.Get()) {
        _subscriptions +=
            reward->RewardGranted.Connect(this, &UpgradePurchasePresenter::OnRewardGranted);
    }
    if (Button* buy = _buyButton.Get()) {
        _subscriptions += buy->OnClick.Connect(this, &UpgradePurchasePresenter::TryBuy);
    }
}

void UpgradePurchasePresenter::TryBuy() {
    if (!_upgradePurchase) {
        return;
    }
    // Read before buying, because the new level can change Cost() and listeners are to get the
    // price that was paid.
    const int price = _upgradePurchase->Cost();
    if (_upgradePurchase->TryBuy()) {
        Purchased.Raise(_upgradePurchase->Level(), price);
    }
}

void UpgradePurchasePresenter::OnRewardGranted() {
    if (!_upgradePurchase) {
        return;
    }
    // Raises the level without going through the purchase's TryBuy, hence the price of 0 reported
    // below.
    _upgradePurchase->LevelUp();
    Purchased.Raise(_upgradePurchase->Level(), 0);
}

void UpgradePurchasePresenter::OnUpgraded() {
    // Once the service is gone the save is skipped, but the element is still redrawn.
    if (std::shared_ptr<ISaveLoadService> saveLoad = _saveLoadService.lock()) {
        saveLoad->Save();
    }
    Refresh();
}

void UpgradePurchasePresenter::Refresh() {
    if (!_upgradePurchase) {
        return;
    }
    if (UpgradePurchaseView* view = _upgradePurchaseView.Get()) {
        view->OnUpgrade(*_upgradePurchase);
    }
    if (Button* buy = _buyButton.Get()) {
        buy->SetInteractable(_upgradePurchase->CanBuy());
    }
}

}  // namespace mr
