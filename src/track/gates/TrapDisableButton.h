#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

// The floor button of a trap gate: the player stepping on it presses it for good, raising
// `Pressed` once and sinking its cap to `_endYValue` over `_disableDuration` seconds.
class TrapDisableButton : public Component {
    MR_COMPONENT(TrapDisableButton)

public:
    Event<> Pressed;
    bool IsPressed() const { return _isPressed; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<SceneObject> _movedPart;
    float _disableDuration = 0.3f;
    float _endYValue = 0.05f;
    bool _isPressed = false;
};

}  // namespace mr
