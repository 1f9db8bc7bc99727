/*
 * Keeps the tweens of a world in one list, in start order, and advances them together. Start
 * appends an entry and returns a handle with a weak link to the list; TweenStep advances the
 * entries and then erases the finished and orphaned ones. Callbacks may start or kill tweens while
 * a loop runs, so killing just marks an entry Done and the erasing waits for the end of the step.
 */
#include "platform/tweens/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"

namespace mr {

Tween TweenSystem::Start(Component& owner, SceneObject& target, Component* targetComponent,
                         float duration, std::function<detail::TweenEntry::Applier()> begin) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw std::invalid_argument("tween duration must be at least 0, got " +
                                    std::to_string(duration));
    }
    auto entry = std::make_unique<detail::TweenEntry>();
    // Ids count up from 1 and are not reused, so an old handle cannot reach a newer tween.
    entry->Id = _list->NextId++;
    entry->Target = &target;
    entry->TargetComponent = targetComponent;
    entry->HasTargetComponent = targetComponent != nullptr;
    entry->Owner = &owner;
    entry->Duration = duration;
    entry->Begin = std::move(begin);
    uint64_t id = entry->Id;
    _list->Entries.push_back(std::move(entry));
    return Tween(_list, id);
}

void TweenSystem::KillTweensOf(const SceneObject& target, bool complete) {
    // By index: completing may start tweens, which appends.
    for (size_t i = 0; i < _list->Entries.size(); ++i) {
        // Refers to the entry itself, not to its slot: the vector holds unique pointers, so this
        // stays valid when a completion appends and the vector reallocates.
        detail::TweenEntry& e = *_list->Entries[i];
        if (!e.Done && e.Alive() && e.Target.Get() == &target) {
            if (complete) {
                e.Finish();
            }
            e.Done = true;
        }
    }
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_list->Entries.begin(), _list->Entries.end(),
                                             [](const auto& e) { return !e->Done && e->Alive(); }));
}

void TweenSystem::TweenStep(float deltaTime) {
    auto& entries = _list->Entries;
    // The count is taken once. With three entries, a fourth added by a completion is not advanced
    // in this step, so it is not charged for time that passed before it existed.
    for (size_t i = 0, n = entries.size(); i < n; ++i) {
        detail::TweenEntry& e = *entries[i];
        if (e.Done) {
            continue;
        }
        if (!e.Alive()) {
            e.Done = true;
            continue;
        }
        e.Advance(deltaTime);
    }
    // remove_if keeps the survivors in order, which preserves the start order for the next step.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const auto& e) { return e->Done || !e->Alive(); }),
                  entries.end());
}

}  // namespace mr
