/*
 * A press resolves the target, then walks its components in order and calls the named operation on
 * the first that offers it.
 */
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
    SceneObject* target = &Require(_target, "_target");
    for (const auto& component : target->Components()) {
        if (component->HasOperation(_operation)) {
            component->CallOperation(_operation);
            // Leaves at once, so the loop never resumes over a component list the operation may
            // have changed.
            return;
        }
    }
    throw std::logic_error(ErrorText(": no component of \"") + target->Path() +
                           "\" has the operation \"" + _operation + "\"");
}

}  // namespace mr
