#pragma once

#include <memory>

#include "movement/MovementSystem.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene/Template.h"

namespace mr {

// Starts a runner on a road made at run time: before its first frame it copies `_template`
// (whose root carries a RoadSegment) into the scene, has the copy's road surface rebuilt and
// puts `_movement` on the new road.
class DynamicInitialization : public Component {
    MR_COMPONENT(DynamicInitialization)

public:
    // The road made from the template, once made.
    RoadSegment* CreatedRoad() const { return _createdRoad.Get(); }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::shared_ptr<const Template> _template;
    ObjectRef<MovementSystem> _movement;

    ObjectRef<RoadSegment> _createdRoad;
};

}  // namespace mr
