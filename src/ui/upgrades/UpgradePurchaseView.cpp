/*
 * Draws a purchase element in one of two looks, chosen by a single CanBuy() answer in OnUpgrade.
 * The normal background is not a field of its own: it is read from the image before the first
 * redraw can replace it, whether Awake or OnUpgrade comes first. Parts that are not set are passed
 * over.
 */
#include "ui/upgrades/UpgradePurchaseView.h"

#include <string>

#include "economy/upgrades/UpgradePurchase.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/buttons/RewardButton.h"
#include "ui/upgrades/UpgradePurchaseProgressView.h"

namespace mr {

MR_REGISTER_COMPONENT(UpgradePurchaseView);

void UpgradePurchaseView::Fields(FieldVisitor& v) {
    v("_costText", _costText);
    v("_upgradePurchaseProgressView", _upgradePurchaseProgressView);
    v("_backgroundImage", _backgroundImage);
    v("_rewardSprite", _rewardSprite);
    v("_rewardButton", _rewardButton);
    v("_cost", _cost);
}

void UpgradePurchaseView::Awake() {
    TakeStartSprite();
}

void UpgradePurchaseView::TakeStartSprite() {
    // Taken only once: if OnUpgrade ran before Awake and put the reward sprite on the image, a
    // second reading would keep that one as the normal background.
    if (_startSpriteTaken) {
        return;
    }
    if (const Image* background = _backgroundImage.Get()) {
        _startSprite = background->Sprite();
    }
    _startSpriteTaken = true;
}

void UpgradePurchaseView::OnUpgrade(const UpgradePurchase& upgradePurchase) {
    TakeStartSprite();
    const bool canBuy = upgradePurchase.CanBuy();
    if (Image* background = _backgroundImage.Get()) {
        background->SetSprite(canBuy ? _startSprite : _rewardSprite);
    }
    if (RewardButton* reward = _rewardButton.Get()) {
        // Price and offer take turns: with a price of 100 and a balance of 80 the offer is shown
        // and the price hidden; at 100 it is the other way round.
        reward->GetObject().SetActive(!canBuy);
    }
    if (SceneObject* cost = _cost.Get()) {
        cost->SetActive(canBuy);
    }
    if (TextLabel* costText = _costText.Get()) {
        costText->SetText(std::to_string(upgradePurchase.Cost()));
    }
    if (UpgradePurchaseProgressView* progress = _upgradePurchaseProgressView.Get()) {
        progress->UpdateText(upgradePurchase);
    }
}

}  // namespace mr
