#pragma once

#include <type_traits>

#include "platform/core/Handle.h"

namespace mr {

// A weak reference to a scene object or component: reads as null once its target is freed.
// Use it for every reference that can outlive its target (fields set in scenes, listeners,
// anything kept across frames).
// T may still be incomplete where the reference is declared (a component that refers to
// others of its own type); it must be complete where the reference is set or read.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target) {
        static_assert(std::is_base_of_v<Object, T>, "ObjectRef names engine objects only");
        _handle = target ? static_cast<const Object*>(target)->GetHandle() : Handle{};
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

    // The target, or null when it is gone. The cast is safe: the handle was taken from a T.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "ObjectRef names engine objects only");
        return static_cast<T*>(HandleTable::Resolve(_handle));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

}  // namespace mr
