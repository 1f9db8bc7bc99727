#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"

namespace mr {

class GateView;
class Image;
class MonsterView;

// A monster shown on a monster cube: the gate view shows its name and a copy of its model;
// `Activate` lights the glow behind it, tweening the glow's colour to `_targetColor`.
class FinisherMonsterModel : public Component {
    MR_COMPONENT(FinisherMonsterModel)

public:
    // Throws std::logic_error naming the object without a gate view (and, from the gate
    // view, without its spawn root or label).
    void Show(const MonsterView& monsterView);
    // A model without a glow has nothing to light.
    void Activate();

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<GateView> _gateView;
    ObjectRef<Image> _glow;
    Color _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _animationDuration = 0.4f;
};

}  // namespace mr
