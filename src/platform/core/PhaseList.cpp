/*
 * Keeps a phase's members sorted by key while walks may be running over them. Remove only blanks
 * an entry, and Add refills that hole or inserts a new entry; _shape changes when existing entries
 * move, which tells ForEach to find its place again through After.
 */
#include "platform/core/PhaseList.h"

#include <algorithm>
#include <stdexcept>

namespace mr {

namespace {

template <class Entries, class Key>
auto LowerBound(Entries& entries, const Key& key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, const Key& k) { return entry.At < k; });
}

}  // namespace

void PhaseList::Add(Component& component, Key key) {
    auto at = LowerBound(_entries, key);
    // The lower bound is never below the key, so this test means the keys are equal.
    if (at != _entries.end() && !(key < at->At)) {
        // The member's own hole (it left and joins again) keeps its place.
        if (at->Member != nullptr) {
            throw std::logic_error("a component joined a frame phase twice");
        }
        at->Member = &component;
        --_holes;
        return;
    }
    if (at != _entries.end()) {
        ++_shape;  // entries behind the new one move
    }
    _entries.insert(at, Entry{key, &component});
}

void PhaseList::Remove(Key key) {
    auto at = LowerBound(_entries, key);
    if (at == _entries.end() || key < at->At || at->Member == nullptr) {
        return;
    }
    at->Member = nullptr;
    ++_holes;
    CloseHolesWhenMany();
}

size_t PhaseList::After(const Key& key) const {
    // The first entry past the key is where a walk resumes, so the member just called is not
    // called again.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), key,
                               [](const Key& k, const Entry& entry) { return k < entry.At; });
    return static_cast<size_t>(at - _entries.begin());
}

void PhaseList::CloseHolesWhenMany() {
    // Compacting during a walk would shift entries under its index. Otherwise 2 holes among 9
    // entries stay, while 2 among 8 are closed.
    if (_walks > 0 || _holes == 0 || _holes * 4 < _entries.size()) {
        return;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.Member == nullptr; });
    _holes = 0;
    ++_shape;
}

}  // namespace mr
