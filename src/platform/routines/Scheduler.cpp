#include "platform/routines/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace mr {

void Scheduler::Schedule(Component& owner, std::string operation, std::function<void()> call,
                         float delay) {
    Entry entry;
    entry.Owner = owner.GetHandle();
    entry.OwnerPtr = &owner;
    entry.Operation = std::move(operation);
    entry.Call = std::move(call);
    entry.Due = _time.NowPrecise() + std::max(0.0f, delay);
    _entries.push_back(std::move(entry));
}

// Owners are compared by handle, not address: a freed component's address can be reused.
void Scheduler::Cancel(const Component& owner, std::string_view operation) {
    for (Entry& e : _entries) {
        if (e.Owner == owner.GetHandle() && e.Operation == operation) {
            e.Cancelled = true;
        }
    }
}

void Scheduler::CancelAll(const Component& owner) {
    for (Entry& e : _entries) {
        if (e.Owner == owner.GetHandle()) {
            e.Cancelled = true;
        }
    }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view operation) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return !e.Cancelled && e.Owner == owner.GetHandle() && e.Operation == operation;
    });
}

void Scheduler::RunDue(const ErrorHandler& onError) {
    // The calls due now, earliest due first (a long frame can make several due at once);
    // calls scheduled by them are appended past these and wait for the next pass.
    double now = _time.NowPrecise();
    _due.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].Cancelled && _entries[i].Due <= now + 1e-9) {
            _due.push_back(i);
        }
    }
    std::stable_sort(_due.begin(), _due.end(),
                     [&](size_t a, size_t b) { return _entries[a].Due < _entries[b].Due; });
    for (size_t i : _due) {
        // Index access: a call may schedule more, which moves the entries.
        if (_entries[i].Cancelled) {
            continue;  // cancelled by an earlier call of this pass
        }
        _entries[i].Cancelled = true;
        if (HandleTable::Resolve(_entries[i].Owner) == nullptr) {
            continue;
        }
        std::function<void()> call = _entries[i].Call;
        Component* owner = _entries[i].OwnerPtr;
        try {
            call();
        } catch (...) {
            onError(*owner, std::current_exception());
        }
    }
    _entries.erase(
        std::remove_if(
            _entries.begin(), _entries.end(),
            [](const Entry& e) { return e.Cancelled || HandleTable::Resolve(e.Owner) == nullptr; }),
        _entries.end());
}

}  // namespace mr
