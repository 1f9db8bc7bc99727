#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::Fields(FieldVisitor& v) {
    v("_blendTime", _blendTime);
}

void CameraBrain::LateUpdate() {
    // Every active camera follows its targets, so a cut to any of them lands on a fresh pose.
    auto& registry = GetWorld().Require<VirtualCameraRegistry>();
    VirtualCamera* live = registry.Live();
    CameraState shot;
    for (VirtualCamera* camera : registry.Active()) {
        CameraState state = camera->UpdateState();
        if (camera == live) {
            shot = state;
        }
    }
    if (live == nullptr) {
        _live = nullptr;
        return;
    }
    if (live != _live.Get()) {
        // The first shot ever is a cut: there is nothing shown yet to blend from.
        _blendFrom = _state;
        _blendElapsed = _hasShown ? 0.0f : _blendTime;
        _live = live;
    }
    _blendElapsed += GetWorld().GetTime().DeltaTime();
    if (IsBlending()) {
        float t = _blendElapsed / _blendTime;
        t = t * t * (3.0f - 2.0f * t);
        shot.Position = glm::mix(_blendFrom.Position, shot.Position, t);
        shot.Rotation = Rotation::Lerp(_blendFrom.Rotation, shot.Rotation, t);
        shot.FieldOfView = glm::mix(_blendFrom.FieldOfView, shot.FieldOfView, t);
    }
    _state = shot;
    _hasShown = true;
    GetTransform().SetPosition(shot.Position);
    GetTransform().SetRotation(shot.Rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(shot.FieldOfView);
    }
}

}  // namespace mr
