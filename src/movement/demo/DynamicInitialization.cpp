/*
 * Copies the template, checks the copy for a road and hands that road to the movement system, all
 * within Start.
 */
#include "movement/demo/DynamicInitialization.h"

#include <stdexcept>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(DynamicInitialization);

void DynamicInitialization::Fields(FieldVisitor& v) {
    v("_template", _template);
    v("_movement", _movement);
}

void DynamicInitialization::Start() {
    if (!_template || !_movement) {
        throw std::invalid_argument(ErrorText(" needs both _template and _movement"));
    }
    SceneObject* copy = GetWorld().Instantiate(*_template);
    auto* road = copy->GetComponent<RoadSegment>();
    if (road == nullptr) {
        // The copy is already in the scene, so it is removed before the error is thrown.
        GetWorld().Destroy(copy);
        throw std::invalid_argument(ErrorText(": template \"") + _template->Name() +
                                    "\" has no RoadSegment on its root");
    }
    _createdRoad = road;
    // The mesh creator is optional; a road without one is still usable for movement.
    if (auto* mesh = copy->GetComponent<RoadMeshCreator>()) {
        mesh->TriggerUpdate();
    }
    _movement->Init(*road);
}

}  // namespace mr
