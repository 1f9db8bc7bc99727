#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/routines/Routine.h"

namespace mr {

class MoneyCounterView;
class TextLabel;
class Upgrade;

// The money upgrade's bonus on the reward multiplier screen: when enabled (its object wakes
// with the screen's first show, so once a level) and the upgrade was bought, it shows the
// upgrade's factor, pops in, flies to the earnings counter and pays the bonus there. Never
// bought: it stays hidden at scale 0 and pays nothing.
class MoneyUpgradeMultiplier final : public Component {
    MR_COMPONENT(MoneyUpgradeMultiplier)

public:
    // The saved money upgrade, shared with the saved game (given by the upgrades panel).
    void Initialize(std::shared_ptr<const Upgrade> moneyUpgrade);

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Appear();
    Routine FlyIn();

    std::string _format = "x{0}";
    ObjectRef<MoneyCounterView> _moneyCounterView;
    float _moveDelay = 1.0f;
    float _appearanceDelay = 0.2f;
    float _appearanceDuration = 0.3f;
    float _applyScale = 0.5f;
    ObjectRef<SceneObject> _animationTransform;
    ObjectRef<TextLabel> _text;
    std::shared_ptr<const Upgrade> _moneyUpgrade;
};

}  // namespace mr
