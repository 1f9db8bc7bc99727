/*
 * Turns the player's first step on the button into one `Pressed` event and a sinking cap. The cap
 * is decoration: without one the event is still raised.
 */
#include "track/gates/TrapDisableButton.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(TrapDisableButton);

void TrapDisableButton::Fields(FieldVisitor& v) {
    v("_movedPart", _movedPart);
    v("_disableDuration", _disableDuration);
    v("_endYValue", _endYValue);
}

void TrapDisableButton::OnTriggerEnter(Collider& other) {
    if (_isPressed || other.GetObject().GetComponent<Player>() == nullptr) {
        return;
    }
    Pressed.Raise();
    _isPressed = true;
    if (SceneObject* cap = _movedPart.Get()) {
        // The target is a whole local position, so a cap placed off-centre also slides to x 0 and
        // z 0.
        Tweens::MoveLocal(*this, cap->GetTransform(), Vec3(0.0f, _endYValue, 0.0f),
                          _disableDuration);
    }
}

}  // namespace mr
