#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class TextLabel;
class UpgradePurchase;

// The line of a purchase element that tells what it gives, through `ViewPattern` (one {0}
// placeholder) on its own label.
class UpgradePurchaseProgressView : public Component {
public:
    virtual void UpdateText(const UpgradePurchase& upgradePurchase) = 0;

    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::logic_error naming the object when it has no TextLabel.
    void Awake() override;
    void Show(const std::string& text);

    std::string ViewPattern = "{0}";

private:
    ObjectRef<TextLabel> Text;
};

// Shows the value the next level would give.
class UpgradePurchaseCurrentValue final : public UpgradePurchaseProgressView {
    MR_COMPONENT(UpgradePurchaseCurrentValue)

public:
    void UpdateText(const UpgradePurchase& upgradePurchase) override;
};

// Shows the upgrade's level as the player counts it (1 when never bought).
class UpgradePurchaseLevelProgress final : public UpgradePurchaseProgressView {
    MR_COMPONENT(UpgradePurchaseLevelProgress)

public:
    void UpdateText(const UpgradePurchase& upgradePurchase) override;
};

}  // namespace mr
