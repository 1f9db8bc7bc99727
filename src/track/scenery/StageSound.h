#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class SoundService;

// The sounds of a level: the stage's quiet loop, and a cue for each coin, gate, wall hit and
// broken wall, the start of rage mode, each punch the runner lands or takes, each button
// click and the level's win or loss. Plays through the world's SoundService, switched every
// frame by the saved game's sound setting; without a sound output (headless) it does
// nothing at all. Bodies and buttons made later (the boss, screens) are picked up by a look
// round twice a second. The stage comes from the StageScenery on the same object.
class StageSound : public Component {
    MR_COMPONENT(StageSound)

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void HookNewSources();

    SubscriptionSet _subscriptions;
    std::vector<ObjectRef<Component>> _hooked;
    float _nextLook = 0.0f;
    bool _listening = false;
};

}  // namespace mr
