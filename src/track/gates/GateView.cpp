/*
 * Fills a gate's label and model from a monster's view. Label and spawn root are both required and
 * checked before either is used, so a refusal leaves the display unchanged.
 */
#include "track/gates/GateView.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"
#include "player/monsters/MonsterView.h"

namespace mr {

MR_REGISTER_COMPONENT(GateView);

void GateView::Fields(FieldVisitor& v) {
    v("_modelSpawnRoot", _modelSpawnRoot);
    v("_name", _name);
}

void GateView::Show(const MonsterView& view) {
    SceneObject* root = _modelSpawnRoot.Get();
    TextLabel* label = _name.Get();
    if (root == nullptr || label == nullptr) {
        throw std::logic_error(ErrorText(" needs a _modelSpawnRoot and a _name"));
    }
    label->SetText(view.Name);
    // The model is optional: a view without one shows just its name.
    if (view.MonsterModel) {
        GetWorld().Instantiate(*view.MonsterModel, root);
    }
}

}  // namespace mr
