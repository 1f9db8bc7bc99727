/*
 * Copies the followed slider's range and value to its own slider in each late update, delaying
 * only a falling value.
 */
#include "ui/stage/SliderFollower.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Slider.h"

namespace mr {

MR_REGISTER_COMPONENT(SliderFollower);

void SliderFollower::Fields(FieldVisitor& v) {
    v("_followedSlider", _followedSlider);
    v("_speed", _speed);
}

void SliderFollower::Start() {
    _followingSlider = &RequireComponent<mr::Slider>();
}

void SliderFollower::LateUpdate() {
    mr::Slider* followed = _followedSlider.Get();
    mr::Slider* own = _followingSlider.Get();
    if (followed == nullptr || own == nullptr) {
        return;
    }
    // The range is taken over before the own value is read, so the comparison below sees that
    // value under the new range.
    own->SetMinValue(followed->MinValue());
    own->SetMaxValue(followed->MaxValue());
    const float target = followed->Value();
    const float current = own->Value();
    if (target == current) {
        return;
    }
    if (target > current) {
        own->SetValue(target);
        return;
    }
    // With speed 5 and a frame of 0.02 s the fraction is 0.1, so a bar at 100 following 50 moves
    // to 95. The upper limit of 1 keeps a long frame from overshooting the target.
    const float fraction = std::clamp(_speed * GetWorld().GetTime().DeltaTime(), 0.0f, 1.0f);
    own->SetValue(current + (target - current) * fraction);
}

}  // namespace mr
