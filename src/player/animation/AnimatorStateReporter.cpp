/*
 * Forwards the animator's state changes to the reader on the same object. Each event passes the
 * tag test first, then the reader is looked up and told the state's id. A missing animator throws
 * on waking, whereas a missing reader just means that the change goes nowhere.
 */
#include "player/animation/AnimatorStateReporter.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "player/animation/IAnimationStateReader.h"

namespace mr {

MR_REGISTER_COMPONENT(AnimatorStateReporter);

void AnimatorStateReporter::Awake() {
    _animator = GetComponent<Animator>();
    if (!_animator) {
        throw std::logic_error(ErrorText(" has no Animator on its object"));
    }
}

void AnimatorStateReporter::OnEnable() {
    if (Animator* animator = _animator.Get()) {
        _subscriptions +=
            animator->StateEntered.Connect(this, &AnimatorStateReporter::OnStateEntered);
        _subscriptions +=
            animator->StateExited.Connect(this, &AnimatorStateReporter::OnStateExited);
    }
}

void AnimatorStateReporter::OnDisable() {
    _subscriptions.Clear();
}

bool AnimatorStateReporter::Reports(int stateId) const {
    const Animator* animator = _animator.Get();
    return animator != nullptr && animator->StateHasTag(stateId, Tag);
}

void AnimatorStateReporter::OnStateEntered(int stateId) {
    if (!Reports(stateId)) {
        return;
    }
    if (IAnimationStateReader* reader = FindReader()) {
        reader->EnteredState(stateId);
    }
}

void AnimatorStateReporter::OnStateExited(int stateId) {
    if (!Reports(stateId)) {
        return;
    }
    if (IAnimationStateReader* reader = FindReader()) {
        reader->ExitedState(stateId);
    }
}

// The reader interface is not itself a component, so the reference is kept as a `Component` and
// cast back on each call. The cast works across the two bases of one object; a reader that is no
// component would give null and not be kept.
IAnimationStateReader* AnimatorStateReporter::FindReader() {
    if (!_stateReader) {
        if (auto* reader = GetComponent<IAnimationStateReader>()) {
            _stateReader = dynamic_cast<Component*>(reader);
        }
    }
    return dynamic_cast<IAnimationStateReader*>(_stateReader.Get());
}

}  // namespace mr
