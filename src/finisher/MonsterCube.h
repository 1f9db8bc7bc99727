#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class FinisherMonsterModel;
class MonsterView;
class Template;

// A cube that shows a monster: `Show` places a copy of the `_finisherMonsterModel` template
// under `_modelSpawnRoot` and shows the monster on it; `Activate` lights the shown model.
class MonsterCube : public Component {
    MR_COMPONENT(MonsterCube)

public:
    // Throws std::logic_error naming the object when the spawn root or the template is
    // missing, or the template has no FinisherMonsterModel on its root.
    void Show(const MonsterView& monsterView);
    // Lights the model shown last; nothing before the first `Show`.
    void Activate();
    FinisherMonsterModel* MonsterModel() const { return _monsterModel.Get(); }

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<SceneObject> _modelSpawnRoot;
    std::shared_ptr<const Template> _finisherMonsterModel;
    ObjectRef<FinisherMonsterModel> _monsterModel;
};

}  // namespace mr
