#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class MonsterView;
class TextLabel;

// Shows a monster on a gate (and on the boss fight's models): its name on a label and a copy
// of its display model under a spawn root.
class GateView : public Component {
    MR_COMPONENT(GateView)

public:
    // Throws std::logic_error naming the object when the spawn root or the label is missing.
    void Show(const MonsterView& view);

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<SceneObject> _modelSpawnRoot;
    ObjectRef<TextLabel> _name;
};

}  // namespace mr
