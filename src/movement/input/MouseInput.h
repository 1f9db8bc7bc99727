#pragma once

#include "movement/MovementSystem.h"
#include "platform/core/Component.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

// Turns a horizontal drag of the primary pointer into the runner's lateral offset. Steering is
// relative: a drag moves the runner by the same distance wherever it is made, and the offset
// is read back after clamping, so a drag past the lane edge builds up no reserve.
// While steering is off the pointer is still tracked, so movement made meanwhile is never
// applied later.
class MouseInput : public Component {
    MR_COMPONENT(MouseInput)

public:
    void Enable() { _canMove = true; }
    void Disable() { _canMove = false; }
    bool CanMove() const { return _canMove; }
    // True from the press of the pointer until its release.
    bool IsMoved() const { return _isMoved; }
    float Sensitivity() const { return _sensitivity; }

    void Fields(FieldVisitor& v) override;

protected:
    // Takes the movement system on the same object when the scene sets none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPathChanged(PathSegment& segment);
    MovementSystem& Movement() const;
    Vec2 PointerPosition() const;

    ObjectRef<MovementSystem> _roadMovement;
    float _sensitivity = 0.01f;
    Vec3 _mousePosition{0.0f};
    float _saveOffset = 0.0f;
    bool _canMove = false;
    bool _isMoved = false;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
