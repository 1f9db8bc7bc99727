#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/routines/Routine.h"

namespace mr {

class Component;
class Time;

// Runs the routines of one world. Entries hold their owner weakly and are destroyed only
// while they are suspended, so a routine may stop itself or deactivate its own object.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : _time(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step now. An exception from that step propagates to the caller.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle& handle);
    void StopAll(const Component& owner);

    // Resumes every routine that was suspended before this call and whose wait is over.
    // An exception ends its routine and is passed to `onError` (the frame goes on).
    using ErrorHandler = std::function<void(Component& owner, std::exception_ptr error)>;
    void ResumeAll(const ErrorHandler& onError);

    // Routines still running (stopped ones leave the list at the next resume pass).
    size_t Count() const {
        return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                 [](const auto& e) { return bool(e->Coroutine); }));
    }

private:
    struct Entry {
        Routine::Handle Coroutine;
        Handle Owner;
        Component* OwnerPtr = nullptr;
        std::shared_ptr<RoutineHandle::Token> Token;
        int64_t SuspendedFrame = 0;
        double WaitStart = 0.0;
        bool Running = false;
    };

    // Resumes one entry; returns the exception it threw, if any.
    std::exception_ptr Step(Entry& entry);
    bool Due(const Entry& entry) const;
    void Finish(Entry& entry);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<Entry>> _entries;
};

}  // namespace mr
