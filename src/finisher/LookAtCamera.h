#pragma once

#include "platform/camera/CameraBrain.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Camera;

// Keeps its object turned the same way as a camera, so a flat display on it always faces the
// screen. Runs after the camera brain has placed the camera for this frame.
class LookAtCamera : public Component {
    MR_COMPONENT(LookAtCamera)

public:
    // Turning towards the camera only changes the picture.
    bool LookOnly() const override { return true; }
    void SetCamera(Camera* camera) { _camera = camera; }
    int ExecutionOrder() const override { return CameraBrain::Order + 1; }

    void Fields(FieldVisitor& v) override;

protected:
    // Nothing while no camera is set or it is gone.
    void LateUpdate() override;

private:
    ObjectRef<Camera> _camera;
};

}  // namespace mr
