#pragma once

#include "movement/input/BaseInput.h"
#include "platform/input/Touch.h"

namespace mr {

class Camera;

// Reads the first finger's horizontal movement. It switches multi-touch off for the whole app
// when created, so only the first finger is reported. It moves and turns nothing.
class TouchInput : public BaseInput {
    MR_COMPONENT(TouchInput)

public:
    // The first finger's horizontal movement since the last frame (pixels) × the finger
    // sensitivity; 0 before any touch.
    float GetInputPositionX() const override;
    const Touch& CurrentTouch() const { return _currentTouch; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    // Looks up the Player and PlayerMove on its object and takes the current monster's
    // object as the steered body.
    void Start() override;
    void Update() override;

private:
    float _fingerSensitivity = 0.015f;
    float _mouseSensitivity = 2.0f;
    ObjectRef<Camera> _camera;
    Touch _currentTouch;
};

}  // namespace mr
