/*
 * Binds a road segment to the road mesh on its own object when it awakes, then answers width
 * queries from that mesh.
 */
#include "movement/segments/RoadSegment.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(RoadSegment);

void RoadSegment::Fields(FieldVisitor& v) {
    PathSegment::Fields(v);
    v("_autoMoveForward", _autoMoveForward);
}

void RoadSegment::OnAwake() {
    _roadMesh = &RequireComponent<RoadMeshCreator>();
}

float RoadSegment::Width() const {
    const RoadMeshCreator* mesh = _roadMesh.Get();
    // The reference is empty until OnAwake has filled it, so asking earlier throws.
    if (mesh == nullptr) {
        throw std::logic_error(ErrorText(" has no RoadMeshCreator (or is not created yet)"));
    }
    return mesh->RoadWidth();
}

}  // namespace mr
