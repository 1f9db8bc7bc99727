/*
 * Keeps one entry per child figure, collected once in Awake, and subscribes to their deaths while
 * enabled. Deaths during a disabled spell are not counted later.
 */
#include "track/enemies/StickmansCounter.h"

#include "frame/events/GameplayEvents.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "track/enemies/Stickman.h"

namespace mr {

MR_REGISTER_COMPONENT(StickmansCounter);

void StickmansCounter::Awake() {
    for (Stickman* figure : GetObject().GetComponentsInChildren<Stickman>(true)) {
        _stickmans.push_back(Entry{ObjectRef<Stickman>(figure), Subscription()});
    }
}

void StickmansCounter::OnEnable() {
    for (size_t i = 0; i < _stickmans.size(); ++i) {
        Entry& entry = _stickmans[i];
        if (Stickman* figure = entry.Figure.Get()) {
            // Captures the index instead of a reference; it stays valid because the list does not
            // change after Awake.
            entry.Died = figure->Dead.Connect(this, [this, i](Stickman&) { OnStickmanDead(i); });
        }
    }
}

void StickmansCounter::OnDisable() {
    for (Entry& entry : _stickmans) {
        entry.Died.Reset();
    }
}

void StickmansCounter::OnStickmanDead(size_t index) {
    _stickmans[index].Died.Reset();
    ++_dead;
    // Raised after the increment: the third death of ten reports 3 and 10.
    GetWorld().Require<GameplayEvents>().StickmanTrampled.Raise(_dead, Total());
}

}  // namespace mr
