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

void Scheduler::Cancel(const Component& owner, std::string_view operation) {
    for (Entry& e : _entries) {
        if (e.OwnerPtr == &owner && e.Operation == operation) {
            e.Cancelled = true;
        }
    }
}

void Scheduler::CancelAll(const Component& owner) {
    for (Entry& e : _entries) {
        if (e.OwnerPtr == &owner) {
            e.Cancelled = true;
        }
    }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view operation) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return !e.Cancelled && e.OwnerPtr == &owner && e.Operation == operation &&
               HandleTable::Resolve(e.Owner) != nullptr;
    });
}

void Scheduler::RunDue(const ErrorHandler& onError) {
    size_t count = _entries.size();
    double now = _time.NowPrecise();
    for (size_t i = 0; i < count; ++i) {
        // Index access: a call may schedule more (appended past `count`).
        if (_entries[i].Cancelled || _entries[i].Due > now + 1e-9) {
            continue;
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
