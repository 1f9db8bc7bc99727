#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Image;
class RewardButton;
class TextLabel;
class UpgradePurchase;
class UpgradePurchaseProgressView;

// The look of one purchase element: with enough money the price and the normal background,
// otherwise the rewarded-ad offer and its background.
class UpgradePurchaseView final : public Component {
    MR_COMPONENT(UpgradePurchaseView)

public:
    // Background, which of price and ad offer is shown, the price label and the progress line.
    void OnUpgrade(const UpgradePurchase& upgradePurchase);

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void TakeStartSprite();

    ObjectRef<TextLabel> _costText;
    ObjectRef<UpgradePurchaseProgressView> _upgradePurchaseProgressView;
    ObjectRef<Image> _backgroundImage;
    std::string _rewardSprite;
    ObjectRef<RewardButton> _rewardButton;
    ObjectRef<SceneObject> _cost;
    std::string _startSprite;
    bool _startSpriteTaken = false;
};

}  // namespace mr
