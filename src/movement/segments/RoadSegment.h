#pragma once

#include "movement/segments/PathSegment.h"
#include "platform/paths/RoadMeshCreator.h"

namespace mr {

// A road: a segment whose lane is the visible road surface of the `RoadMeshCreator` on the
// same object. With `_autoMoveForward` it carries the object by itself every frame; without,
// the object advances only when a caller asks the movement system to move it forward.
class RoadSegment : public PathSegment {
    MR_COMPONENT(RoadSegment)

public:
    // The road surface's half-width.
    float Width() const override;
    bool AutoMoveForward() const { return _autoMoveForward; }
    void SetAutoMoveForward(bool value) { _autoMoveForward = value; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnAwake() override;

private:
    bool _autoMoveForward = false;
    ObjectRef<RoadMeshCreator> _roadMesh;
};

}  // namespace mr
