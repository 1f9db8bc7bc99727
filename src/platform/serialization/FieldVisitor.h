#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/serialization/JsonFloat.h"

namespace mr {

class SaveContext;
class LoadContext;
class CopyContext;

// A field error without its location; the loader adds file, object path and field name.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts one kind of member to and from JSON. Specialised per type (FieldCodecs.h); record
// types with a `Fields(FieldVisitor&)` method are nested JSON objects.
template <class T, class Enable = void>
struct FieldCodec;
// Copies one kind of member from one object to another of the same type without JSON
// (templates cloned from their built tree, copies of live objects); see FieldCopy.h.
template <class T, class Enable = void>
struct FieldCopier;

// One member, type-erased, so visitors can be plain virtual classes.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual Json Save(SaveContext& context) const = 0;
    virtual void Load(const Json& json, LoadContext& context) = 0;
    // The member itself and its type, so a copy can pair the same field of two objects.
    virtual const void* Address() const = 0;
    virtual const std::type_info& Type() const = 0;
    // Sets the member from `source`, the address of a member of the same type.
    virtual void CopyFrom(const void* source, CopyContext& context) = 0;
};

// A plain member: read, written and copied through its type's codec and copier.
template <class T>
class TypedFieldAccess : public FieldAccess {
public:
    explicit TypedFieldAccess(T& member) : _member(member) {}
    Json Save(SaveContext& context) const override { return FieldCodec<T>::Save(_member, context); }
    void Load(const Json& json, LoadContext& context) override {
        FieldCodec<T>::Load(json, _member, context);
    }
    const void* Address() const override { return &_member; }
    const std::type_info& Type() const override { return typeid(T); }
    void CopyFrom(const void* source, CopyContext& context) override {
        FieldCopier<T>::Copy(*static_cast<const T*>(source), _member, context);
    }

protected:
    T& _member;
};

// Bounds of a number field: a value read into it (each element of a vector) must lie within
// [Min, Max], or the record is refused naming the field. Values set by code are not checked.
struct FieldRange {
    float Min;
    float Max;
};

// Checks a loaded value against its range; throws FieldError (defined per type in
// FieldCodecs.h).
template <class T>
struct FieldRangeCheck;

// A number member with bounds; saving and copying are a plain member's. A copy takes the
// value of a member that was checked when it was read.
template <class T>
class RangedFieldAccess final : public TypedFieldAccess<T> {
public:
    RangedFieldAccess(T& member, FieldRange range) : TypedFieldAccess<T>(member), _range(range) {}
    // The member keeps its value when the read one is out of range.
    void Load(const Json& json, LoadContext& context) override {
        T value = this->_member;
        FieldCodec<T>::Load(json, value, context);
        FieldRangeCheck<T>::Check(value, _range);
        this->_member = value;
    }

private:
    FieldRange _range;
};

class FieldVisitor;

// Records and components that declare their fields (see FieldVisitor).
template <class T>
concept DeclaresFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// The visitor over a type's declared fields. Each component, data asset and record declares
// its fields once, in order, in a `Fields(FieldVisitor&)` method:
//     void Fields(FieldVisitor& v) override { v("_speed", _speed); v("_target", _target); }
// Loaders, savers, copies and error messages all go through it.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& member) {
        TypedFieldAccess<T> access(member);
        Visit(name, access);
    }
    // A number field with bounds: v("_radius", _radius, {0.0f, 100.0f}).
    template <class T>
    void operator()(std::string_view name, T& member, FieldRange range) {
        RangedFieldAccess<T> access(member, range);
        Visit(name, access);
    }

protected:
    virtual void Visit(std::string_view name, FieldAccess& field) = 0;
};

}  // namespace mr
