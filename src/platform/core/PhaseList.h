#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mr {

class Component;

// The repeating notices a component type takes part in: those it overrides. The three frame
// phases, and the trigger stay notice of every physics step (sent only to objects that hear it).
enum FramePhase : uint8_t {
    FixedUpdatePhase = 1u << 0,
    UpdatePhase = 1u << 1,
    LateUpdatePhase = 1u << 2,
    TriggerStayNotice = 1u << 3,
    AllFramePhases = FixedUpdatePhase | UpdatePhase | LateUpdatePhase | TriggerStayNotice,
};

// The components one frame phase calls, in the frame's order (execution order, then the order
// of their creation notices), so a phase costs what its members cost and nothing for the rest.
//
// Members may join and leave while the phase walks the list (a handler enables or disables
// another component): a member that leaves before its turn is not called, one that joins after
// the current place is called in this walk, one that joins before it waits for the next. A
// leaving member leaves a hole that is closed when no walk is running, so removal is cheap and
// the walk never loses its place.
class PhaseList {
public:
    // Sort key of a member; both parts are fixed for a component's life.
    struct Key {
        int Order = 0;
        uint64_t Sequence = 0;
        bool operator<(const Key& other) const {
            return Order < other.Order || (Order == other.Order && Sequence < other.Sequence);
        }
    };

    void Add(Component& component, Key key);
    void Remove(Key key);
    size_t Size() const { return _entries.size() - _holes; }

    // Calls `call(component)` for each member in order, including members that join behind the
    // current place during the walk.
    template <class F>
    void ForEach(F&& call) {
        Walk walk(*this);
        for (size_t i = 0; i < _entries.size();) {
            const Entry entry = _entries[i];
            if (entry.Member == nullptr) {
                ++i;
                continue;
            }
            const uint64_t shape = _shape;
            call(*entry.Member);
            i = shape == _shape ? i + 1 : After(entry.At);
        }
    }

private:
    struct Entry {
        Key At;
        Component* Member = nullptr;  // null: a hole left by a member that left
    };
    struct Walk {
        PhaseList& List;
        explicit Walk(PhaseList& list) : List(list) { ++List._walks; }
        ~Walk() {
            --List._walks;
            List.CloseHolesWhenMany();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    size_t After(const Key& key) const;
    // Holes cost a skip each: they are closed (outside walks) once they are a quarter.
    void CloseHolesWhenMany();

    std::vector<Entry> _entries;  // sorted by key
    size_t _holes = 0;
    uint64_t _shape = 0;  // changes whenever entries move, so a walk finds its place again
    int _walks = 0;
};

}  // namespace mr
