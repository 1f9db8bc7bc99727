#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace mr {

class Component;
class Time;

// Scheduled calls of named operations. A call is due once its delay has passed; calls
// scheduled during a pass wait for the next one, so a call never runs inside the code that
// scheduled it. Entries hold their owner weakly: a freed owner's calls are dropped.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}

    void Schedule(Component& owner, std::string operation, std::function<void()> call, float delay);
    void Cancel(const Component& owner, std::string_view operation);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, std::string_view operation) const;

    using ErrorHandler = std::function<void(Component& owner, std::exception_ptr error)>;
    void RunDue(const ErrorHandler& onError);

    // Calls still to run (cancelled ones leave the list at the next pass).
    size_t Count() const {
        return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                 [](const Entry& e) { return !e.Cancelled; }));
    }

private:
    struct Entry {
        Handle Owner;
        Component* OwnerPtr = nullptr;
        std::string Operation;
        std::function<void()> Call;
        double Due = 0.0;
        bool Cancelled = false;
    };

    const Time& _time;
    std::vector<Entry> _entries;
    std::vector<size_t> _due;  // RunDue's working list, kept to spare an allocation a frame
};

}  // namespace mr
