/*
 * Maps handles to live objects through a slot array and a list of freed indices. Acquire reuses
 * the most recently freed slot before growing the array, and Resolve answers only when the
 * handle's generation matches the slot's.
 */
#include "platform/core/Handle.h"

namespace mr {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty: the null handle
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

Handle HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].Target = object;
    return Handle{index, slots[index].Generation};
}

void HandleTable::Release(Handle handle) {
    auto& slots = Slots();
    if (handle.Index == 0 || handle.Index >= slots.size()) {
        return;
    }
    Slot& slot = slots[handle.Index];
    // A handle released twice stops here, so its index cannot enter the free list again and be
    // given to two objects.
    if (slot.Generation != handle.Generation) {
        return;
    }
    slot.Target = nullptr;
    // Handle {5, 1} goes stale as slot 5 moves to generation 2, and the next object there gets {5,
    // 2}.
    ++slot.Generation;
    if (slot.Generation == 0) {
        slot.Generation = 1;  // wrapped: 0 is reserved for the null handle
    }
    FreeList().push_back(handle.Index);
}

Object* HandleTable::Resolve(Handle handle) {
    auto& slots = Slots();
    if (handle.Index == 0 || handle.Index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Target : nullptr;
}

}  // namespace mr
