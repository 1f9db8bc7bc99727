#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;

// A trampoline's bounce: fires "Up" on its Animator when the player's own volume enters its
// trigger volume. Needs an Animator on its object.
class TrampolineAnimation : public Component {
    MR_COMPONENT(TrampolineAnimation)

public:
    static constexpr const char* UpTrigger = "Up";

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<Animator> _animator;
};

}  // namespace mr
