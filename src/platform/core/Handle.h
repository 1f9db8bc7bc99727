#pragma once

#include <cstdint>
#include <vector>

namespace mr {

class Object;

// A generation-checked handle to an engine object. A slot's generation grows when its object
// is freed, so every handle taken before reads as null afterwards, even once the slot is reused.
struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0 never names a live object

    bool operator==(const Handle&) const = default;
};

// The process-wide table behind handles. Single-threaded, like the rest of the engine.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle);

private:
    struct Slot {
        Object* Target = nullptr;
        uint32_t Generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

// Base of every object that handles can name (scene objects and components).
class Object {
public:
    Object() : _handle(HandleTable::Acquire(this)) {}
    virtual ~Object() { HandleTable::Release(_handle); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

}  // namespace mr
