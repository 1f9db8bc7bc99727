#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathTypes.h"

namespace mr {

// A follow camera for a stand-alone runner scene: after every frame's updates it eases
// towards a point behind and above its target and turns to look the target's way, pitched
// down by `_lookAngle`.
class CameraFollowing : public Component {
    MR_COMPONENT(CameraFollowing)

public:
    const Vec3& TargetPosition() const { return _targetPosition; }
    void SetTarget(SceneObject* target) { _target = target; }

    void Fields(FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    float _moveSpeed = 5.0f;      // position smoothing, per second
    float _rotationSpeed = 5.0f;  // rotation smoothing, per second
    ObjectRef<SceneObject> _target;
    float _height = 5.0f;
    float _distance = 8.0f;
    float _lookAngle = 20.0f;  // degrees of pitch
    Vec3 _targetPosition{0.0f};
};

}  // namespace mr
