#pragma once

#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

// Drives the real camera on its object from the live virtual camera, after every other
// component's LateUpdate, so the window draws the pose of this frame's shot. A change of
// live camera cuts, or blends over `_blendTime` seconds (eased in and out) from the pose
// shown when it changed. Without any live camera the camera stays where it is.
class CameraBrain final : public Component {
    MR_COMPONENT(CameraBrain)

public:
    // The camera only decides what is drawn; the game never reads its pose.
    bool LookOnly() const override { return true; }
    static constexpr int Order = 10000;

    void Fields(FieldVisitor& v) override;
    int ExecutionOrder() const override { return Order; }

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendElapsed < _blendTime; }
    // The pose given to the camera in the last update.
    const CameraState& State() const { return _state; }

protected:
    void LateUpdate() override;

private:
    float _blendTime = 0.0f;

    ObjectRef<VirtualCamera> _live;
    CameraState _state;
    CameraState _blendFrom;
    float _blendElapsed = 0.0f;
    bool _hasShown = false;
};

}  // namespace mr
