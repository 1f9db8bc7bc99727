#include "track/walls/BlockGround.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(BlockGround);

void BlockGround::Fields(FieldVisitor& v) {
    v("_factor", _factor);
    v("_otherAnimator", _otherAnimator);
    v("_text", _text);
}

void BlockGround::Operations(OperationTable& table) {
    table.Add("Activate", [this] { Activate(); });
}

void BlockGround::Start() {
    _animator = GetComponent<Animator>();
    if (!_text) {
        return;
    }
    // The tile's own label wins over the one set in the scene; a tile without one keeps it.
    if (TextLabel* own = GetComponentInChildren<TextLabel>()) {
        _text = own;
    }
    _text->SetText(fmt::format("{}X", _factor));
}

void BlockGround::Activate() {
    // Looked up at once when activated before the tile's first frame.
    Animator* animator = _animator ? _animator.Get() : GetComponent<Animator>();
    if (animator == nullptr) {
        throw std::logic_error(ErrorText(" needs an Animator on its object"));
    }
    animator->SetBool(ActivateParameter, true);
    if (Animator* other = _otherAnimator.Get()) {
        other->SetBool(ActivateParameter, true);
    }
}

}  // namespace mr
