/*
 * Turns pointer travel into offset changes frame by frame: each held frame adds the travel since
 * the last one to the saved offset, then saves what the movement system accepted. A path change
 * restarts both reference values.
 */
#include "movement/input/MouseInput.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(MouseInput);

void MouseInput::Fields(FieldVisitor& v) {
    v("_roadMovement", _roadMovement);
    v("_sensitivity", _sensitivity);
    v("_mousePosition", _mousePosition);
    v("_saveOffset", _saveOffset);
    v("_canMove", _canMove);
}

void MouseInput::Awake() {
    if (!_roadMovement) {
        _roadMovement = GetComponent<MovementSystem>();
    }
    // Called for its check alone, so a missing movement system fails here rather than in a later
    // frame.
    Movement();
}

void MouseInput::OnEnable() {
    if (MovementSystem* movement = _roadMovement.Get()) {
        _subscriptions += movement->PathChanged.Connect(this, &MouseInput::OnPathChanged);
    }
}

void MouseInput::OnDisable() {
    _subscriptions.Clear();
}

MovementSystem& MouseInput::Movement() const {
    MovementSystem* movement = _roadMovement.Get();
    if (movement == nullptr) {
        throw std::logic_error(
            ErrorText(" has no MovementSystem (set _roadMovement or add one to the "
                      "object)"));
    }
    return *movement;
}

Vec2 MouseInput::PointerPosition() const {
    return GetWorld().Require<Input>().PointerPosition();
}

void MouseInput::Update() {
    const Input& input = GetWorld().Require<Input>();
    const Vec2 pointer = input.PointerPosition();
    if (!_canMove) {
        // Keeps the reference at the pointer, so turning steering on during a drag causes no jump.
        _mousePosition = Vec3(pointer, 0.0f);
        return;
    }
    MovementSystem& movement = Movement();
    if (input.PointerPressedThisFrame()) {
        _saveOffset = movement.Offset();
        // The held branch below then sees a difference of 0, so pressing at a new place does not
        // move the runner.
        _mousePosition = Vec3(pointer, 0.0f);
        _isMoved = true;
    }
    if (input.PointerHeld()) {
        // With sensitivity 0.01, a saved offset of 0.5 and 100 units of travel, this asks for 1.5.
        // If the lane allows only 1.2, then 1.2 is saved and dragging back takes effect at once.
        movement.SetOffset(_saveOffset + _sensitivity * (pointer.x - _mousePosition.x));
        _mousePosition = Vec3(pointer, 0.0f);
        _saveOffset = movement.Offset();
    }
    if (input.PointerReleasedThisFrame()) {
        _isMoved = false;
    }
}

void MouseInput::OnPathChanged(PathSegment& /*segment*/) {
    // The offset is already the new segment's: a drag in progress continues from it.
    _saveOffset = Movement().Offset();
    _mousePosition = Vec3(PointerPosition(), 0.0f);
}

}  // namespace mr
