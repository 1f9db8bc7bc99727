#include "finisher/LookAtCamera.h"

#include "platform/camera/Camera.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::Fields(FieldVisitor& v) {
    v("_camera", _camera);
}

void LookAtCamera::LateUpdate() {
    if (Camera* camera = _camera.Get()) {
        const Transform& eye = camera->GetTransform();
        // Looking at (own position + the camera's forward) is facing along that forward.
        GetTransform().SetRotation(Rotation::LookRotation(eye.Forward(), eye.Up()));
    }
}

}  // namespace mr
