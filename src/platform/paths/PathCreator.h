#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/paths/BezierPath.h"
#include "platform/paths/VertexPath.h"

namespace mr {

// The path source of a scene object: Bezier control points in the object's local space,
// sampled into a world-space `VertexPath`. The vertex path is rebuilt when the points or
// settings are replaced and when the object has moved since the last build; each rebuild
// after the first raises `PathUpdated`, so things laid along the path can follow it.
class PathCreator : public Component {
    MR_COMPONENT(PathCreator)

public:
    // The world-space path, rebuilt first when it is out of date. The reference stays valid
    // until the next rebuild (the next call after the path or its object changed).
    const VertexPath& Path();

    const BezierPath& Bezier() const { return _controlPoints; }
    // Replaces the control points and rebuilds at once.
    void SetBezier(BezierPath path);

    float MaxAngleError() const { return _maxAngleError; }
    float MinVertexSpacing() const { return _minVertexSpacing; }

    // Raised after the vertex path has been rebuilt with a new shape.
    Event<> PathUpdated;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void Rebuild(const Mat4& localToWorld);

    BezierPath _controlPoints;
    float _maxAngleError = 0.3f;  // degrees
    float _minVertexSpacing = 0.0f;

    std::optional<VertexPath> _path;
    Mat4 _builtWith{1.0f};
};

}  // namespace mr
