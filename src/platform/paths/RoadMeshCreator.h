#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/paths/PathCreator.h"
#include "platform/rendering/Mesh.h"

namespace mr {

// Builds the visible road along the `PathCreator` on the same object: a flat strip from
// `_roadWidth` left of the centre line to `_roadWidth` right of it, with a bottom and sides
// when `_thickness` is positive. The mesh is in the object's local space, for a renderer to
// draw with the object's transform; it is rebuilt whenever the path changes shape, and a
// `Renderer` on the same object is handed it at every rebuild.
class RoadMeshCreator : public Component {
    MR_COMPONENT(RoadMeshCreator)

public:
    // Distance from the centre line to each edge of the road surface.
    float RoadWidth() const { return _roadWidth; }
    float Thickness() const { return _thickness; }
    // Throw std::invalid_argument for a negative value, and rebuild.
    void SetRoadWidth(float width);
    void SetThickness(float thickness);

    // The road surface; shared so a renderer may keep drawing it. Its `Version` grows on
    // every rebuild.
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    // Rebuilds the mesh from the path now.
    void TriggerUpdate();

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PathCreator& Source() const;
    void Build(const VertexPath& path);

    float _roadWidth = 1.0f;
    float _thickness = 0.15f;

    ObjectRef<PathCreator> _pathCreator;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    SubscriptionSet _subscriptions;
};

}  // namespace mr
