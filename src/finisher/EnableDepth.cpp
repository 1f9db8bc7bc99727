/*
 * Switches on the depth texture of the Camera beside it once, when it awakes.
 */
#include "finisher/EnableDepth.h"

#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(EnableDepth);

void EnableDepth::Awake() {
    RequireComponent<Camera>().SetDepthTexture(true);
}

}  // namespace mr
