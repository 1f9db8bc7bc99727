/*
 * Show instantiates the template under the spawn root, finds the model component on the copy and
 * hands it the monster. The component is kept in `_monsterModel`, which is the only link Activate
 * has to it.
 */
#include "finisher/MonsterCube.h"

#include <stdexcept>

#include "finisher/FinisherMonsterModel.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterCube);

void MonsterCube::Fields(FieldVisitor& v) {
    v("_modelSpawnRoot", _modelSpawnRoot);
    v("_finisherMonsterModel", _finisherMonsterModel);
    v("_monsterModel", _monsterModel);
}

void MonsterCube::Show(const MonsterView& monsterView) {
    SceneObject* root = _modelSpawnRoot.Get();
    if (root == nullptr || !_finisherMonsterModel) {
        throw std::logic_error(ErrorText(" needs a _modelSpawnRoot and a _finisherMonsterModel"));
    }
    SceneObject* copy = GetWorld().Instantiate(*_finisherMonsterModel, root);
    FinisherMonsterModel* model = copy->GetComponent<FinisherMonsterModel>();
    if (model == nullptr) {
        // The copy is already in the world at this point, so it is destroyed before the throw;
        // otherwise a failed Show would leave a stray object under the root.
        GetWorld().Destroy(copy);
        throw std::logic_error(
            ErrorText(": its _finisherMonsterModel has no FinisherMonsterModel"));
    }
    _monsterModel = model;
    model->Show(monsterView);
}

void MonsterCube::Activate() {
    if (FinisherMonsterModel* model = _monsterModel.Get()) {
        model->Activate();
    }
}

}  // namespace mr
