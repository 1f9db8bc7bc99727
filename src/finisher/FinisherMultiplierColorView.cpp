/*
 * Fades the wall's renderer to the applied colour once the wall raises Activated. Awake reads the
 * start colour, OnActivated starts the ChangeColor routine, and the routine moves a share t from 0
 * to 1 over successive frames. The shared material is read but not written; the fade goes to the
 * renderer's material instance.
 */
#include "finisher/FinisherMultiplierColorView.h"

#include <stdexcept>

#include "finisher/FinisherMultiplier.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMultiplierColorView);

namespace {

constexpr const char* ColorProperty = "_Color";

// Does not clamp t: above 1 it would overshoot the target, so the caller switches to the target
// itself from 1 on.
Color Blend(const Color& from, const Color& to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t,
            from.B + (to.B - from.B) * t, from.A + (to.A - from.A) * t};
}

}  // namespace

void FinisherMultiplierColorView::Fields(FieldVisitor& v) {
    v("_meshRenderer", _meshRenderer);
    v("_appliedColor", _appliedColor);
    v("_colorChangeDuration", _colorChangeDuration);
}

void FinisherMultiplierColorView::Awake() {
    const std::string where = ErrorText("");
    FinisherMultiplier* multiplier = GetComponent<FinisherMultiplier>();
    if (multiplier == nullptr) {
        throw std::logic_error(where + " has no FinisherMultiplier on its object");
    }
    _finisherMultiplier = multiplier;
    Renderer* renderer = _meshRenderer.Get();
    if (renderer == nullptr) {
        throw std::logic_error(where + " has no _meshRenderer");
    }
    if (!renderer->SharedMaterial()) {
        throw std::logic_error(where + ": its _meshRenderer has no material");
    }
    // Taken once from the shared material, which the fade leaves alone, so each fade starts from
    // the same colour.
    _startColor = renderer->SharedMaterial()->GetColor(ColorProperty);
}

void FinisherMultiplierColorView::OnEnable() {
    if (FinisherMultiplier* multiplier = _finisherMultiplier.Get()) {
        _activated = multiplier->Activated.Connect(this, &FinisherMultiplierColorView::OnActivated);
    }
}

void FinisherMultiplierColorView::OnDisable() {
    _activated.Reset();
}

void FinisherMultiplierColorView::OnActivated(int, Rigidbody*) {
    StartRoutine(ChangeColor());
}

Routine FinisherMultiplierColorView::ChangeColor() {
    // With a duration of 0.5 and frames of 0.125 seconds, t takes the steps 0.25, 0.5, 0.75 and 1,
    // so the fade ends on its fourth pass.
    float t = 0.0f;
    do {
        // A zero or negative duration means at once.
        t = _colorChangeDuration > 0.0f
                ? t + GetWorld().GetTime().DeltaTime() / _colorChangeDuration
                : 1.0f;
        // Looked up again on each step, as the renderer may be destroyed while the routine waits.
        if (Renderer* renderer = _meshRenderer.Get()) {
            // The blend at 1 may miss the target by a rounding step; the end is exact.
            renderer->MaterialInstance().SetColor(
                ColorProperty, t >= 1.0f ? _appliedColor : Blend(_startColor, _appliedColor, t));
        }
        if (t < 1.0f) {
            co_await NextFrame();
        }
    } while (t < 1.0f);
}

}  // namespace mr
