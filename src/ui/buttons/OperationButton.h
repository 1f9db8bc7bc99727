#pragma once

#include <string>

#include "platform/core/ObjectRef.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class SceneObject;

// A control bound in the scene to a named operation of a component on another object (the
// lose screen's restart calls RestartLevelDisplay's "RestarLevel"): a click runs
// `_operation` on the first component of `_target` that has it.
class OperationButton : public ActionButton {
    MR_COMPONENT(OperationButton)

public:
    // Throws std::logic_error without a target or when no component of it has the operation.
    void Action() override;

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<SceneObject> _target;
    std::string _operation;
};

}  // namespace mr
