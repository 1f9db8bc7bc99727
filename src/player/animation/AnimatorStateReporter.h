#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/events/Subscription.h"

namespace mr {

class IAnimationStateReader;

// Reports the states of its object's state machine that carry the tag "Reported" (placed on
// states in the animator file) to the `IAnimationStateReader` on the same object: each entered
// and each left state by its name id. States without the tag report nothing. Needs an
// `Animator` on its object; listens while enabled.
class AnimatorStateReporter : public Component {
    MR_COMPONENT(AnimatorStateReporter)

public:
    static constexpr std::string_view Tag = "Reported";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateEntered(int stateId);
    void OnStateExited(int stateId);
    bool Reports(int stateId) const;
    // Found on first use and kept; looked up again if it is gone. Null when there is none.
    IAnimationStateReader* FindReader();

    ObjectRef<Animator> _animator;
    ObjectRef<Component> _stateReader;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
