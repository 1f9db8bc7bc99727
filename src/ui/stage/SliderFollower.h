#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Slider;

// Lets the slider of its own object trail another one: it takes the followed slider's range,
// jumps up with a rising value at once and eases down after a falling one (a bar that shows
// the part just lost for a moment). Needs a Slider on its object.
class SliderFollower final : public Component {
    MR_COMPONENT(SliderFollower)

public:
    void Fields(FieldVisitor& v) override;

    void SetFollowedSlider(mr::Slider* slider) { _followedSlider = slider; }
    // The fraction of the remaining distance closed per second while easing down.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    // Takes the slider of its object; throws std::logic_error when there is none.
    void Start() override;
    // After every frame's updates, so it sees the followed value of this frame.
    void LateUpdate() override;

private:
    ObjectRef<mr::Slider> _followedSlider;
    float _speed = 0.0f;
    ObjectRef<mr::Slider> _followingSlider;
};

}  // namespace mr
