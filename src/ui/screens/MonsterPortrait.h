#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class FigureRecipe;
class MonsterView;

// A flat picture of a monster for the UI: the shapes of its figure recipe seen from the front,
// each a tinted circle or box, nearer shapes drawn over farther ones. It stands in for the
// rendered model where the window cannot show a 3D model inside the UI. The picture is placed
// under this object, scaled so the figure's `_figureHeight` units fill its rectangle's height.
class MonsterPortrait final : public Component {
    MR_COMPONENT(MonsterPortrait)

public:
    // Replaces the picture with the first form of `view`'s model; a model without a figure
    // recipe leaves the picture empty.
    void Show(const MonsterView& view);

    void Fields(FieldVisitor& v) override;

private:
    void Draw(const FigureRecipe& recipe);

    float _figureHeight = 2.4f;
    ObjectRef<SceneObject> _picture;
};

}  // namespace mr
