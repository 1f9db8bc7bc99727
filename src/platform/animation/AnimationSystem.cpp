/*
 * Drives the registered animators and then the players, one pass over each list per step. Errors
 * are caught per component and reported to its world, so one failing component does not keep the
 * rest from being stepped.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"

namespace mr {
namespace {

// Steps the entries present when the step began (ones added meanwhile wait for the next
// frame), then drops freed entries.
template <class T, class F>
void StepAll(std::vector<ObjectRef<T>>& list, F step) {
    bool anyGone = false;
    // Indexing with a fixed count matters: a step may call Add, and growing the vector would
    // invalidate iterators.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        T* target = list[i].Get();
        if (target == nullptr) {
            anyGone = true;
        } else if (target->IsActiveAndEnabled()) {
            step(*target);
        }
    }
    // Erasing waits until the loop is over, so that no entry shifts under the index and gets
    // skipped.
    if (anyGone) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const ObjectRef<T>& r) { return !r; }),
            list.end());
    }
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

void AnimationSystem::Add(AnimationPlayer& player) {
    _players.emplace_back(&player);
}

void AnimationSystem::AnimationStep(float deltaTime) {
    StepAll(_animators, [&](Animator& a) {
        try {
            a.Step(deltaTime);
        } catch (...) {
            a.GetWorld().ReportComponentError(a, "animation step", std::current_exception());
        }
    });
    StepAll(_players, [&](AnimationPlayer& p) {
        try {
            p.Step(deltaTime);
        } catch (...) {
            p.GetWorld().ReportComponentError(p, "animation step", std::current_exception());
        }
    });
}

}  // namespace mr
