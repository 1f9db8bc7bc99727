#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;
class Gate;

// Plays a gate group's hide animation once any of its gates is passed: sets the bool "Hide"
// of the group's animation state machine. Listens to its gates only while enabled. The
// state machine's hide state calls "PlayHideClip", which plays the group's AnimationPlayer
// (the motion that takes the gates off the road), when the group has one.
class GatesAnimator : public Component {
    MR_COMPONENT(GatesAnimator)

public:
    GatesAnimator();
    // Throws std::logic_error naming the object when the group has no Animator.
    void Hide();

    const int HideHash;

    void Operations(OperationTable& table) override;

protected:
    void Awake() override;

private:
    // Connected while this component is enabled.
    void ListenToGates(SubscriptionSet& subscriptions);
    void PlayHideClip();

    ObjectRef<Animator> _animator;
    std::vector<ObjectRef<Gate>> _gates;
    EnabledListener _gatesListener{this, &GatesAnimator::ListenToGates};
};

}  // namespace mr
