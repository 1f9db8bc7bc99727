/*
 * Runs a single tween and backs the handle that game code holds. Advance adds up time, waits out
 * the delay and writes eased progress; at full progress Finish writes the end value and runs the
 * completion. Done is the shared end signal: once it is set, the handle and the system skip the
 * entry until it is erased. The handle looks its entry up by id on each call and keeps no pointer
 * to it.
 */
#include "platform/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace mr {
namespace detail {

bool TweenEntry::Alive() const {
    // HasTargetComponent tells a tween that never had a target component from one whose component
    // is gone; the reference alone is empty in both cases.
    return Target && Owner && (!HasTargetComponent || TargetComponent);
}

template <class F>
void TweenEntry::Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Done = true;
        Component& owner = *Owner;
        owner.GetWorld().ReportComponentError(owner, "tween", std::current_exception());
    }
}

void TweenEntry::Write(float linearProgress) {
    Guarded([&] {
        // The first write creates the writer, which is when the start value is read. Finishing a
        // tween that still waits for its delay also comes through here, so it needs no earlier
        // step.
        if (!Apply) {
            Apply = Begin();
        }
        Apply(ApplyEase(Ease, linearProgress));
    });
}

void TweenEntry::Advance(float deltaTime) {
    Elapsed += deltaTime;
    if (Elapsed < Delay) {
        return;
    }
    // With a delay of 1 and a duration of 2, an elapsed time of 1.5 gives 0.25. A zero duration
    // counts as full progress, which avoids dividing by zero.
    float progress =
        Duration > 0.0f ? static_cast<float>(std::min(1.0, (Elapsed - Delay) / Duration)) : 1.0f;
    Write(progress);
    if (!Done && progress >= 1.0f) {
        Finish();
    }
}

void TweenEntry::Finish() {
    if (Done) {
        return;
    }
    Write(1.0f);
    // Write does not pass exceptions on; a failed one shows up as Done, and the completion is then
    // skipped.
    if (Done) {
        return;
    }
    // Set before the callback, so a Kill from inside it finds the tween inactive and cannot
    // complete it twice.
    Done = true;
    if (Complete) {
        Guarded(Complete);
    }
}

TweenEntry* TweenList::Find(uint64_t id) const {
    for (const auto& e : Entries) {
        if (e->Id == id) {
            return e.get();
        }
    }
    return nullptr;
}

}  // namespace detail

detail::TweenEntry* Tween::Entry() const {
    auto list = _list.lock();
    if (!list) {
        return nullptr;
    }
    detail::TweenEntry* e = list->Find(_id);
    return e != nullptr && !e->Done && e->Alive() ? e : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* e = Entry()) {
        e->Ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument("tween delay must be at least 0, got " +
                                    std::to_string(seconds));
    }
    if (auto* e = Entry()) {
        e->Delay = seconds;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* e = Entry()) {
        e->Complete = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* e = Entry()) {
        if (complete) {
            e->Finish();
        }
        e->Done = true;
    }
}

bool Tween::IsActive() const {
    return Entry() != nullptr;
}

}  // namespace mr
