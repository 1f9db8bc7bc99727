/*
 * Registers the camera component and hands its settings to a field visitor, each under its
 * member's name.
 */
#include "platform/camera/Camera.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(Camera);

void Camera::Fields(FieldVisitor& v) {
    v("_fieldOfView", _fieldOfView);
    v("_nearClip", _nearClip);
    v("_farClip", _farClip);
    v("_clearColor", _clearColor);
    v("_depthTexture", _depthTexture);
}

}  // namespace mr
