#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;
class TextLabel;

// A floor tile that carries a multiplier: its label shows the factor followed by "X", and
// `Activate` lights it up by setting the bool "Activate" on its own animation state machine
// and on `_otherAnimator`, when one is set.
class BlockGround : public Component {
    MR_COMPONENT(BlockGround)

public:
    static constexpr const char* ActivateParameter = "Activate";

    float Factor() const { return _factor; }
    float GetFactor() const { return _factor; }
    // Throws std::logic_error naming the object when the tile has no Animator of its own.
    void Activate();

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Start() override;

private:
    float _factor = 1.0f;
    ObjectRef<Animator> _otherAnimator;
    ObjectRef<Animator> _animator;
    ObjectRef<TextLabel> _text;
};

}  // namespace mr
