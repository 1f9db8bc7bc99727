#pragma once

// Copies of declared fields from one object to another of the same type, member by member and
// without JSON: a template's instances are cloned from its built tree, and live objects are
// copied, this way. A copy holds what reading the source's fields back from their scene form
// would give, only exactly (rotations stay quaternions, nothing is rounded on the way).

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// Where the references of a copied tree point.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The copy of `original` when it is part of the copied tree, else `original` itself.
    virtual SceneObject& MapObject(SceneObject& original) = 0;
    virtual Component& MapComponent(Component& original) = 0;
};

// Copies every declared field of `source` into `target`, which declare the same fields in the
// same order (two objects of one type). A copy cannot meet bad data: every value was read
// and checked when its source was built.
void CopyFieldsWith(const std::function<void(FieldVisitor&)>& source,
                    const std::function<void(FieldVisitor&)>& target, CopyContext& context);

template <class T>
void CopyFields(T& source, T& target, CopyContext& context) {
    CopyFieldsWith([&](FieldVisitor& v) { source.Fields(v); },
                   [&](FieldVisitor& v) { target.Fields(v); }, context);
}

// Plain values (numbers, strings, vectors, colours, curves, paths...) are assigned.
template <class T, class Enable>
struct FieldCopier {
    static_assert(!std::is_pointer_v<T>, "a raw pointer field has no copy rule");
    static void Copy(const T& source, T& target, CopyContext&) { target = source; }
};

// Data assets, templates and animator controllers are loaded once by name and shared by all
// who read them; a copy shares them too.
template <class T>
struct FieldCopier<std::shared_ptr<T>> {
    static void Copy(const std::shared_ptr<T>& source, std::shared_ptr<T>& target, CopyContext&) {
        target = source;
    }
};

// References into the copied tree point into the copy; others stay as they are.
template <class T>
struct FieldCopier<ObjectRef<T>> {
    static void Copy(const ObjectRef<T>& source, ObjectRef<T>& target, CopyContext& context) {
        T* original = source.Get();
        if (original == nullptr) {
            target = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            target = &context.MapObject(*original);
        } else {
            // The copy of a component has the dynamic type of its original, a T.
            target = static_cast<T*>(&context.MapComponent(*original));
        }
    }
};

// Element by element into fresh elements, as a read of the list would.
template <class T>
struct FieldCopier<std::vector<T>> {
    static void Copy(const std::vector<T>& source, std::vector<T>& target, CopyContext& context) {
        std::vector<T> items(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            FieldCopier<T>::Copy(source[i], items[i], context);
        }
        target = std::move(items);
    }
};

// Nested records field by field, so references inside them are mapped too and state a record
// keeps besides its fields is not carried over.
template <class T>
requires DeclaresFields<T> &&(!std::is_base_of_v<Component, T>)struct FieldCopier<T> {
    static void Copy(const T& source, T& target, CopyContext& context) {
        CopyFields(const_cast<T&>(source), target, context);
    }
};

}  // namespace mr
