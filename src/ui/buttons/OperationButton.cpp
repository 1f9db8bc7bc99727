#include "ui/buttons/OperationButton.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(OperationButton);

void OperationButton::Fields(FieldVisitor& v) {
    v("_target", _target);
    v("_operation", _operation);
}

void OperationButton::Action() {
    SceneObject* target = _target.Get();
    if (target == nullptr) {
        throw std::logic_error("OperationButton on \"" + GetObject().Path() + "\" has no _target");
    }
    for (const auto& component : target->Components()) {
        if (component->HasOperation(_operation)) {
            component->CallOperation(_operation);
            return;
        }
    }
    throw std::logic_error("OperationButton on \"" + GetObject().Path() + "\": no component of \"" +
                           target->Path() + "\" has the operation \"" + _operation + "\"");
}

}  // namespace mr
