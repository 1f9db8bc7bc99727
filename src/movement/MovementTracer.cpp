/*
 * Reports the movement to the trace in two ways while enabled: a callback that fills in the sample
 * keys, and an event written on each path change. Both read the movement system found in Awake and
 * end together in OnDisable.
 */
#include "movement/MovementTracer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"

namespace mr {

MR_REGISTER_COMPONENT(MovementTracer);

void MovementTracer::Awake() {
    _movement = &RequireComponent<MovementSystem>();
}

void MovementTracer::OnEnable() {
    MovementSystem* movement = _movement.Get();
    if (movement == nullptr) {
        return;
    }
    TraceWriter& trace = GetWorld().Require<TraceWriter>();
    // The callback captures `this`, so its subscription must be dropped when the component is
    // disabled.
    _subscriptions += trace.AddKeys(this, [this](TraceLine& line) { Keys(line); });
    _subscriptions += movement->PathChanged.Connect(this, &MovementTracer::OnPathChanged);
}

void MovementTracer::OnDisable() {
    _subscriptions.Clear();
}

void MovementTracer::Keys(TraceLine& line) const {
    const MovementSystem* movement = _movement.Get();
    if (movement == nullptr) {
        return;
    }
    Vec3 p = movement->GetTransform().Position();
    const PathSegment* segment = movement->CurrentRoad();
    // While no movement is current, offset and distance come out as 0 and the segment as "-".
    line.Add("x", p.x)
        .Add("y", p.y)
        .Add("z", p.z)
        .Add("offset", movement->Offset())
        .Add("segment", segment != nullptr ? std::string_view(segment->GetObject().Name()) : "-")
        .Add("distance", movement->DistanceTravelled());
}

void MovementTracer::OnPathChanged(PathSegment& segment) {
    GetWorld().Require<TraceWriter>().WriteEvent(
        "path_changed", [&](TraceLine& line) { line.Add("segment", segment.GetObject().Name()); });
}

}  // namespace mr
