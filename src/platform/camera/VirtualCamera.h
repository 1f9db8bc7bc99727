#pragma once

#include <array>
#include <utility>

#include "platform/camera/CameraState.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/serialization/NamedEnumCodec.h"

namespace mr {

class CameraNoise;

// How a follow offset is turned: as written (world axes), by the target's heading only (the
// camera stays level behind a runner on a curving track), or by the target's full rotation.
enum class FollowSpace { World, TargetHeading, Target };

template <>
struct EnumNames<FollowSpace> {
    static constexpr std::array Table{
        std::pair{FollowSpace::World, std::string_view("World")},
        std::pair{FollowSpace::TargetHeading, std::string_view("TargetHeading")},
        std::pair{FollowSpace::Target, std::string_view("Target")}};
};
MR_NAMED_ENUM_CODEC(FollowSpace);

// A camera shot. Every frame the brain places each active virtual camera at its follow
// target plus the follow offset and turns it to its look-at target (without one, the object's
// own pose stays); the active camera with the highest priority, and among equals the one
// activated last, is what the real camera shows. A CameraNoise on the same object shakes it.
class VirtualCamera final : public Component {
    MR_COMPONENT(VirtualCamera)

public:
    void Fields(FieldVisitor& v) override;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    SceneObject* Follow() const { return _follow.Get(); }
    void SetFollow(SceneObject* target) { _follow = target; }
    SceneObject* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(SceneObject* target) { _lookAt = target; }
    Vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vec3 offset) { _followOffset = offset; }
    FollowSpace OffsetSpace() const { return _followSpace; }
    void SetFollowSpace(FollowSpace space) { _followSpace = space; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    CameraNoise* Noise() const;

    // Moves the object to its targets and returns the shot, shaken by the noise stage.
    CameraState UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    ObjectRef<SceneObject> _follow;
    ObjectRef<SceneObject> _lookAt;
    Vec3 _followOffset{0.0f, 0.0f, -10.0f};
    FollowSpace _followSpace = FollowSpace::TargetHeading;
    float _fieldOfView = 60.0f;
};

}  // namespace mr
