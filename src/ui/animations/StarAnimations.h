#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;

// Plays the stars of a screen: `Show` sets the "Show" switch of the animation state machine on
// its own object. Meant for a control or an animation event of the scene (operation "Show").
class StarAnimations : public Component {
    MR_COMPONENT(StarAnimations)

public:
    void Show();

    void Operations(OperationTable& table) override;

protected:
    // Throws std::logic_error when its object has no Animator.
    void Awake() override;

private:
    ObjectRef<Animator> _animator;
};

}  // namespace mr
