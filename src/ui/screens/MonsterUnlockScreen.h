#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "ui/statemachine/UIScreenState.h"

namespace mr {

class Canvas;
class MoneyMultiplierScreen;
class Monster;
class MonsterUnlock;
class RewardButton;
class TextLabel;

// Offers the monster of the beaten boss after a won level: shows its name and a display copy
// of its model, and unlocks it when the player watches the rewarded ad to its reward; then the
// reward multiplier screen follows. Showing it without a monster to offer is an error (the
// victory screen never enters it then). Each show places another display copy; copies end
// with the scene.
class MonsterUnlockScreen final : public UIScreenState {
    MR_COMPONENT(MonsterUnlockScreen)

public:
    // Raised after a monster was unlocked and saved, with that monster.
    Event<const Monster&> MonsterUnlocked;

    void Initialize(MonsterUnlock& monsterUnlock);

    // Throws std::logic_error naming the object when there is no monster to offer or the
    // screen was not initialised; the screen is not shown then.
    void Show() override;
    void Hide() override;
    void OnRewardGranted();
    void SetMonsterRendererCanvasActive(bool value);

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<MoneyMultiplierScreen> _moneyMultiplierScreen;
    ObjectRef<RewardButton> _rewardButton;
    ObjectRef<TextLabel> _monsterName;
    ObjectRef<Canvas> _unlockMonsterRenderCanvas;
    ObjectRef<SceneObject> _unlockMonsterSpawnRoot;
    int _modelRenderLayer = 0;
    ObjectRef<MonsterUnlock> _monsterUnlock;
    Subscription _rewardGranted;
};

}  // namespace mr
