#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class AnimationPlayer;
class IPlayerMoney;
class TextLabel;
class Upgrade;

// The level's earnings (the money's Delta, not the balance) through `_format`, refreshed after
// every change of the money once it is displayed; also pays the money upgrade's bonus on them.
class MoneyCounterView final : public Component {
    MR_COMPONENT(MoneyCounterView)

public:
    // Remembers the money, shows its earnings, and from then on after every change (one
    // subscription, however often it is called with the same money).
    void Display(const std::shared_ptr<IPlayerMoney>& playerMoney);
    // Plays the apply animation and adds what the upgrade adds to the earnings, so that Delta
    // becomes the upgraded earnings truncated toward zero. An upgrade that would lower them
    // adds nothing (money is never taken back here).
    void ApplyMultiplier(const Upgrade& moneyUpgrade);

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void Refresh();

    std::string _format = "{0}";
    ObjectRef<AnimationPlayer> _applyAnimation;
    ObjectRef<TextLabel> _text;
    std::weak_ptr<IPlayerMoney> _playerMoney;
    Subscription _valueChanged;
};

}  // namespace mr
