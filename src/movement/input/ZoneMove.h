#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Collider;
class Monster;
class SplineFollower;
class VirtualCamera;

// A trigger zone of the track that hands the view to its own camera when a monster enters.
// When that camera rides a spline follower, the zone keeps it at the pace of the player's
// current evolution. A monster that enters another zone resets this one after
// `_timeToReset` seconds, switching the camera off again when `_isDisable` is set.
class ZoneMove : public Component {
    MR_COMPONENT(ZoneMove)

public:
    float LeftOffset() const { return _leftOffset; }
    float RightOffset() const { return _rightOffset; }
    float UpOffset() const { return _upOffset; }
    bool IsFollow() const { return _isFollow; }
    bool IsReset() const { return _isReset; }
    VirtualCamera* Camera() const { return _zoneCamera.Get(); }
    // The zone camera of a zone built in code; scenes set `_zoneCamera`.
    void SetCamera(VirtualCamera* camera) { _zoneCamera = camera; }
    // Schedules `StartReset` after `_timeToReset` seconds unless one is already scheduled.
    void Reset();
    void StartReset();

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float _leftOffset = 0.0f;
    float _rightOffset = 0.0f;
    float _upOffset = 0.0f;
    ObjectRef<VirtualCamera> _zoneCamera;
    int _priority = 20;
    bool _isDisable = true;
    bool _isFollow = false;
    ObjectRef<SplineFollower> _splineFollower;
    ObjectRef<Monster> _monster;
    bool _isReset = false;
    float _timeToReset = 1.0f;
};

}  // namespace mr
