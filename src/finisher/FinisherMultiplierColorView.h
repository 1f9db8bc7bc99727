#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

class FinisherMultiplier;
class Renderer;
class Rigidbody;
class Routine;

// Tints a passed multiplier wall: its own material instance blends from the shared
// material's colour to `_appliedColor` over `_colorChangeDuration` seconds, so walls sharing
// the material keep theirs.
class FinisherMultiplierColorView : public Component {
    MR_COMPONENT(FinisherMultiplierColorView)

public:
    void Fields(FieldVisitor& v) override;

protected:
    // Finds the multiplier and takes the start colour ("_Color" of the shared material);
    // throws std::logic_error naming the object without a multiplier, renderer or material,
    // std::invalid_argument for a material without "_Color".
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActivated(int amount, Rigidbody* body);
    Routine ChangeColor();

    ObjectRef<Renderer> _meshRenderer;
    Color _appliedColor;
    float _colorChangeDuration = 0.5f;
    ObjectRef<FinisherMultiplier> _finisherMultiplier;
    Color _startColor;
    Subscription _activated;
};

}  // namespace mr
