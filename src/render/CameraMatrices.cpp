/*
 * Builds the glm matrices that take a point from world to camera space and on to clip space.
 */
#include "render/CameraMatrices.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mr {

Mat4 ViewMatrix(const CameraView& camera) {
    // Rotation applies before translation; the inverse undoes both.
    const Mat4 pose = glm::translate(Mat4(1.0f), camera.Position) * glm::mat4_cast(camera.Rotation);
    return glm::inverse(pose);
}

Mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
    return glm::perspectiveLH_NO(glm::radians(camera.FieldOfView), aspect, camera.Near, camera.Far);
}

}  // namespace mr
