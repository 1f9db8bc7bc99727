/*
 * Converts member values to and from JSON through FieldCodec specializations, each with a static
 * Save and Load picked by the member's type. Leaf codecs check the JSON kind and range and throw
 * FieldError instead of coercing. Composite ones build on others: vectors call their element's
 * codec, enums load through int, and nested records go through SaveFields and LoadFields. Assets,
 * templates and object references are stored as names or paths and looked up again on load. Range
 * limits are a separate step, FieldRangeCheck, which works on the values and not on the JSON.
 */
#pragma once

// JSON forms of the member types that fields may have. Include this where a type's
// `Fields` method is defined.

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathTypes.h"
#include "platform/math/Rotation.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/serialization/FieldContext.h"
#include "platform/serialization/FieldCopy.h"
#include "platform/serialization/JsonFields.h"

namespace mr {

namespace detail {
// Integers and fractions are both called "number" here, which is why the int codec words its own
// message for fractions.
inline const char* JsonKind(const Json& j) {
    return j.type_name();
}

// Reads exactly N numbers into out, which must have room for them. Elements are written as they
// are read, so a bad element 2 leaves 0 and 1 already replaced; the colour and rotation codecs
// read into a local first to avoid that.
template <size_t N>
void ReadFloats(const Json& json, float* out, const char* what) {
    if (!json.is_array() || json.size() != N) {
        throw FieldError(std::string("expected ") + what + " (an array of " + std::to_string(N) +
                         " numbers), got " + JsonKind(json));
    }
    for (size_t i = 0; i < N; ++i) {
        if (!json[i].is_number()) {
            throw FieldError(std::string("expected ") + what + ": element " + std::to_string(i) +
                             " is " + JsonKind(json[i]));
        }
        double wide = json[i].get<double>();
        // Checked as a double, before narrowing: 1e39 is a fine double but exceeds FLT_MAX, about
        // 3.4e38, and converting it to float would be undefined.
        if (!std::isfinite(wide) || std::abs(wide) > static_cast<double>(FLT_MAX)) {
            throw FieldError(std::string("expected ") + what + ": element " + std::to_string(i) +
                             " is out of range for a float: " + json[i].dump());
        }
        out[i] = static_cast<float>(wide);
    }
}

// "[i]", the path step of an array element. Out of line: GCC 12 at -O3 reports a false
// -Wrestrict when the concatenation is inlined into every vector codec.
std::string IndexStep(size_t i);

// Used in error messages only. Without a StaticTypeName the text is whatever typeid gives, which
// differs between compilers and may be mangled.
template <class T>
std::string NameOfType() {
    if constexpr (requires { T::StaticTypeName; }) {
        return std::string(T::StaticTypeName);
    } else {
        return typeid(T).name();
    }
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static Json Save(const bool& v, SaveContext&) { return v; }
    static void Load(const Json& j, bool& v, LoadContext&) {
        // Strict on purpose of the format: 0, 1 and "true" are refused, not converted.
        if (!j.is_boolean()) {
            throw FieldError(std::string("expected true or false, got ") + detail::JsonKind(j));
        }
        v = j.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static Json Save(const int& v, SaveContext&) { return v; }
    static void Load(const Json& j, int& v, LoadContext&) {
        // The test looks at how the number is written, not at its value: 3 passes, but 3.0 is
        // stored as floating point and refused as a fraction.
        if (!j.is_number_integer()) {
            throw FieldError(std::string("expected an integer, got ") +
                             (j.is_number() ? std::string("a fraction") : detail::JsonKind(j)));
        }
        auto wide = j.get<int64_t>();
        // Large unsigned values need their own test, because they wrap when read as int64_t:
        // 18446744073709551615 would become -1 and pass the check below.
        if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) {
            throw FieldError("integer out of range");
        }
        if (wide < INT_MIN || wide > INT_MAX) {
            throw FieldError("integer out of range");
        }
        v = static_cast<int>(wide);
    }
};

template <>
struct FieldCodec<float> {
    // JSON has no NaN or infinity: such a value would be written as null and never read back
    // as what it was, so it is refused and the record that holds it is not written.
    static Json Save(const float& v, SaveContext&) {
        if (!std::isfinite(v)) {
            throw FieldError("cannot save " + std::to_string(v) + ": not a finite number");
        }
        return FloatToJson(v);
    }
    static void Load(const Json& j, float& v, LoadContext&) {
        // Whole numbers are accepted too, so 5 loads as 5.0.
        if (!j.is_number()) {
            throw FieldError(std::string("expected a number, got ") + detail::JsonKind(j));
        }
        double wide = j.get<double>();
        if (!std::isfinite(wide) || std::abs(wide) > static_cast<double>(FLT_MAX)) {
            throw FieldError("number out of range for a float: " + j.dump());
        }
        v = static_cast<float>(wide);
    }
};

template <>
struct FieldCodec<std::string> {
    static Json Save(const std::string& v, SaveContext&) { return v; }
    static void Load(const Json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) {
            throw FieldError(std::string("expected a string, got ") + detail::JsonKind(j));
        }
        v = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static Json Save(const Vec2& v, SaveContext&) {
        return Json::array({FloatToJson(v.x), FloatToJson(v.y)});
    }
    static void Load(const Json& j, Vec2& v, LoadContext&) {
        // Reads through a pointer to x, which relies on the components lying next to each other in
        // memory in the order x, y. The 3D and 4D codecs rely on the same layout.
        detail::ReadFloats<2>(j, &v.x, "a 2D vector");
    }
};

template <>
struct FieldCodec<Vec3> {
    static Json Save(const Vec3& v, SaveContext&) {
        return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
    }
    static void Load(const Json& j, Vec3& v, LoadContext&) {
        detail::ReadFloats<3>(j, &v.x, "a 3D vector");
    }
};

template <>
struct FieldCodec<Vec4> {
    static Json Save(const Vec4& v, SaveContext&) {
        return Json::array(
            {FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z), FloatToJson(v.w)});
    }
    static void Load(const Json& j, Vec4& v, LoadContext&) {
        detail::ReadFloats<4>(j, &v.x, "a 4D vector");
    }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static Json Save(const Quat& q, SaveContext& c) {
        // Several sets of Euler angles describe the same rotation, so the angles saved can differ
        // from those once loaded even though the orientation matches.
        return FieldCodec<Vec3>::Save(Rotation::ToEuler(q), c);
    }
    static void Load(const Json& j, Quat& q, LoadContext&) {
        // A local takes the angles, so q keeps its old value when reading fails.
        Vec3 e;
        detail::ReadFloats<3>(j, &e.x, "Euler angles in degrees");
        q = Rotation::FromEuler(e);
    }
};

// Colours are [r, g, b] or [r, g, b, a] with components 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static Json Save(const Color& c, SaveContext&) {
        return Json::array(
            {FloatToJson(c.R), FloatToJson(c.G), FloatToJson(c.B), FloatToJson(c.A)});
    }
    static void Load(const Json& j, Color& c, LoadContext&);
};

namespace detail {
// "1e+13 is out of range -10000 to 10000", numbers in their shortest form.
[[noreturn]] void ThrowOutOfRange(float value, FieldRange range);
}  // namespace detail

template <>
struct FieldRangeCheck<float> {
    static void Check(float v, FieldRange r) {
        // Both bounds are allowed. The negated form also catches NaN: its comparisons are all
        // false, so testing v < Min or v > Max would let it through.
        if (!(v >= r.Min && v <= r.Max)) {
            detail::ThrowOutOfRange(v, r);
        }
    }
};

template <int N>
struct FieldRangeCheck<glm::vec<N, float>> {
    static void Check(const glm::vec<N, float>& v, FieldRange r) {
        // All components share one range and the first one outside it throws. With -10000 to
        // 10000, (1, 20000, 3) reports 20000, without saying which component it was.
        for (int i = 0; i < N; ++i) {
            FieldRangeCheck<float>::Check(v[i], r);
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    // Enums are stored by number, so renumbering or reordering the enumerators changes the meaning
    // of data already saved.
    static Json Save(const E& v, SaveContext&) { return static_cast<int>(v); }
    static void Load(const Json& j, E& v, LoadContext& c) {
        int raw = 0;
        FieldCodec<int>::Load(j, raw, c);
        // Any value that fits an int is taken, whether or not an enumerator has it.
        v = static_cast<E>(raw);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json Save(const std::vector<T>& v, SaveContext& c) {
        Json out = Json::array();
        for (const T& item : v) {
            out.push_back(FieldCodec<T>::Save(item, c));
        }
        return out;
    }
    static void Load(const Json& j, std::vector<T>& v, LoadContext& c) {
        // Null does not stand for an empty list; that is written as [].
        if (!j.is_array()) {
            throw FieldError(std::string("expected an array, got ") + detail::JsonKind(j));
        }
        // Elements load into a fresh vector that replaces v only after the last one succeeds, so a
        // failure leaves v unchanged. T must be default constructible.
        std::vector<T> items(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // Each push is matched by a pop on every way out, success or exception; a leftover
            // step would put a wrong index into the path of later errors. A failure in the third
            // element is reported at a path ending in "[2]".
            c.PathStack.push_back(detail::IndexStep(i));
            try {
                FieldCodec<T>::Load(j[i], items[i], c);
            } catch (const FieldError& e) {
                // Located here, while the path still names the element.
                std::string path = c.CurrentPath();
                c.PathStack.pop_back();
                throw LocatedFieldError(path, e.what());
            } catch (...) {
                c.PathStack.pop_back();
                throw;
            }
            c.PathStack.pop_back();
        }
        v = std::move(items);
    }
};

// Nested records: any type that declares its fields.
template <class T>
requires DeclaresFields<T> &&(!std::is_base_of_v<Component, T>)struct FieldCodec<T> {
    static Json Save(T& v, SaveContext& c) { return SaveFields(v, c); }
    // Items of a const vector arrive here. SaveFields takes a mutable reference, so the cast holds
    // only as long as saving does not write to the object.
    static Json Save(const T& v, SaveContext& c) { return SaveFields(const_cast<T&>(v), c); }
    static void Load(const Json& j, T& v, LoadContext& c) { LoadFields(v, j, c); }
};

// Data assets are written as their resource path and shared when loaded.
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static Json Save(const std::shared_ptr<T>& v, SaveContext&) {
        // Null is a valid value and survives the round trip: it is saved as JSON null, which Load
        // turns back into an empty pointer.
        if (!v) {
            return nullptr;
        }
        // Only the path is written, never the contents, so an asset without one could not be found
        // again on load.
        if (v->ResourcePath().empty()) {
            throw FieldError("a data asset made in code has no resource path to save");
        }
        return v->ResourcePath();
    }
    static void Load(const Json& j, std::shared_ptr<T>& v, LoadContext&) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            throw FieldError(std::string("expected a resource path, got ") + detail::JsonKind(j));
        }
        // Translated so that the vector codec's FieldError handler can add the element's path;
        // other exceptions pass through unchanged.
        try {
            v = Resources::Load<T>(j.get<std::string>());
        } catch (const ResourceError& e) {
            throw FieldError(e.what());
        }
    }
};

// Templates are written as their name under data/templates.
template <>
struct FieldCodec<std::shared_ptr<const Template>> {
    static Json Save(const std::shared_ptr<const Template>& v, SaveContext&) {
        // As with assets, only the name is saved, and an empty pointer becomes null.
        return v ? Json(v->Name()) : Json(nullptr);
    }
    static void Load(const Json& j, std::shared_ptr<const Template>& v, LoadContext&);
};

// References to scene objects and components, by object path (see SceneBuilder).
template <class T>
struct FieldCodec<ObjectRef<T>> {
    static Json Save(const ObjectRef<T>& v, SaveContext& c) {
        // An empty reference is saved as null and loads back as empty.
        T* target = v.Get();
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            return c.ObjectReference(*target);
        } else {
            // A component is saved as the object that holds it. Its type is not written, since T
            // supplies it on load, and nothing records which one was meant if the object has two
            // of that type.
            return c.ObjectReference(target->GetObject());
        }
    }
    static void Load(const Json& j, ObjectRef<T>& v, LoadContext& c) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        SceneObject* object = c.ResolveObject(j);
        if constexpr (std::is_same_v<T, SceneObject>) {
            v = object;
        } else {
            // The object was found by its path, but it must also carry a T; if not, the load fails
            // here instead of leaving an empty reference.
            T* component = object->GetComponent<T>();
            if (component == nullptr) {
                throw FieldError("object \"" + object->Path() + "\" has no " +
                                 detail::NameOfType<T>());
            }
            v = component;
        }
    }
};

}  // namespace mr
