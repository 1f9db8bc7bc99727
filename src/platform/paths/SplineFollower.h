#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/paths/PathCreator.h"

namespace mr {

// Moves its object along a path at `_followSpeed` (world units per second, may be 0), every
// frame: at the distance travelled, shifted by `_motionOffset` (x along the path's normal, to
// the right; y along the path's up axis), turned like the path with its up axis up. At the
// end of the path it stops, or starts over when `_loop` is set.
class SplineFollower : public Component {
    MR_COMPONENT(SplineFollower)

public:
    float FollowSpeed() const { return _followSpeed; }
    void SetFollowSpeed(float speed) { _followSpeed = speed; }
    const Vec2& MotionOffset() const { return _motionOffset; }
    void SetMotionOffset(const Vec2& offset) { _motionOffset = offset; }
    float DistanceTravelled() const { return _distanceTravelled; }
    // Places the object at `distance` at once.
    void SetDistance(float distance);
    PathCreator* Path() const { return _pathCreator.Get(); }
    void SetPath(PathCreator* path) { _pathCreator = path; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Place();

    ObjectRef<PathCreator> _pathCreator;
    float _followSpeed = 0.0f;
    Vec2 _motionOffset{0.0f};
    float _distanceTravelled = 0.0f;
    bool _loop = false;
};

}  // namespace mr
