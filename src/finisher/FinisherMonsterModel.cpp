/*
 * Show hands the monster to the gate view and Activate starts a colour tween on the glow; the two
 * share no state, so either can be called without the other.
 */
#include "finisher/FinisherMonsterModel.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "track/gates/GateView.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMonsterModel);

void FinisherMonsterModel::Fields(FieldVisitor& v) {
    v("_gateView", _gateView);
    v("_glow", _glow);
    v("_targetColor", _targetColor);
    v("_animationDuration", _animationDuration);
}

void FinisherMonsterModel::Show(const MonsterView& monsterView) {
    GateView* view = _gateView.Get();
    if (view == nullptr) {
        throw std::logic_error(ErrorText(" needs a _gateView"));
    }
    view->Show(monsterView);
}

void FinisherMonsterModel::Activate() {
    Image* glow = _glow.Get();
    if (glow == nullptr) {
        return;
    }
    // The tween reads and writes the colour through callbacks that keep the raw Image pointer
    // found above, so they may only run while that image exists.
    Tweens::Color(
        *this, *glow, [glow] { return glow->GetColor(); },
        [glow](const Color& color) { glow->SetColor(color); }, _targetColor, _animationDuration);
}

}  // namespace mr
