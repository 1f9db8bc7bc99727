/*
 * Drives the coroutines of one world. Start runs a routine's first step at once, and ResumeAll
 * later resumes those whose wait is over, both through Step. Finish destroys the coroutine frame
 * and marks the shared token, but the entry stays in the list until Compact runs at the end of a
 * pass, so indices hold while routines run. For a routine that is running, Stop and StopAll only
 * set the token's flag, and Step finishes it once it has suspended.
 */
#include "platform/routines/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace mr {

RoutineRunner::~RoutineRunner() {
    for (auto& entry : _entries) {
        if (entry->Coroutine) {
            entry->Coroutine.destroy();
        }
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->Coroutine = routine.Release();
    entry->Owner = owner.GetHandle();
    entry->OwnerPtr = &owner;
    entry->Token = std::make_shared<RoutineHandle::Token>();
    RoutineHandle handle(entry->Token);
    if (!entry->Coroutine) {
        // An empty routine gets a handle that reads as finished, and no entry is kept.
        entry->Token->Finished = true;
        return handle;
    }
    // The entry lives on the heap, so this reference stays good when the first step starts another
    // routine and the vector grows.
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    if (std::exception_ptr error = Step(ref)) {
        std::rethrow_exception(error);
    }
    return handle;
}

std::exception_ptr RoutineRunner::Step(Entry& entry) {
    entry.Running = true;
    entry.Coroutine.resume();
    entry.Running = false;
    auto& promise = entry.Coroutine.promise();
    // Copied out before Finish, which destroys the promise holding it.
    std::exception_ptr error = promise.Error;
    if (entry.Coroutine.done() || error || entry.Token->StopRequested) {
        Finish(entry);
    } else {
        entry.SuspendedFrame = _time.FrameCount();
        entry.WaitStart = _time.NowPrecise();
    }
    return error;
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.Coroutine) {
        entry.Coroutine.destroy();
        entry.Coroutine = {};
    }
    entry.Token->Finished = true;
}

void RoutineRunner::Stop(RoutineHandle& handle) {
    auto token = handle._token.lock();
    if (!token || token->Finished) {
        return;
    }
    token->StopRequested = true;
    for (auto& entry : _entries) {
        if (entry->Token == token && !entry->Running) {
            Finish(*entry);
        }
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    // By handle, not address: a freed component's address can be reused.
    for (auto& entry : _entries) {
        if (entry->Owner == owner.GetHandle() && entry->Coroutine) {
            entry->Token->StopRequested = true;
            if (!entry->Running) {
                Finish(*entry);
            }
        }
    }
}

bool RoutineRunner::Due(const Entry& entry) const {
    // Holds for every kind of wait: even WaitSeconds(0) takes until the next frame, and a
    // condition is not called in the frame that set it.
    if (_time.FrameCount() <= entry.SuspendedFrame) {
        return false;
    }
    const RoutineWait& wait = entry.Coroutine.promise().Wait;
    switch (wait.Type) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            // The slack absorbs rounding: for a wait of 0.5, an elapsed 0.4999999999 is already
            // enough, not a frame short.
            return _time.NowPrecise() - entry.WaitStart >= static_cast<double>(wait.Seconds) - 1e-9;
        case RoutineWait::Kind::Until:
            return wait.Condition();
        case RoutineWait::Kind::While:
            return !wait.Condition();
    }
    return true;
}

void RoutineRunner::ResumeAll(const ErrorHandler& onError) {
    // Routines started during this pass already ran their first step; they wait their turn.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (!entry.Coroutine || HandleTable::Resolve(entry.Owner) == nullptr) {
            continue;
        }
        bool due = false;
        try {
            due = Due(entry);
        } catch (...) {
            // The wait condition threw, so the routine ends without being resumed and its error is
            // reported like one from its own body.
            Finish(entry);
            onError(*entry.OwnerPtr, std::current_exception());
            continue;
        }
        if (due) {
            if (std::exception_ptr error = Step(entry)) {
                onError(*entry.OwnerPtr, error);
            }
        }
    }
    Compact();
}

void RoutineRunner::Compact() {
    for (auto& entry : _entries) {
        if (entry->Coroutine && HandleTable::Resolve(entry->Owner) == nullptr) {
            Finish(*entry);  // the world stops routines before freeing; this is a safety net
        }
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::unique_ptr<Entry>& e) {
                                      return !e->Coroutine ||
                                             HandleTable::Resolve(e->Owner) == nullptr;
                                  }),
                   _entries.end());
}

}  // namespace mr
