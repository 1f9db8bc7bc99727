/*
 * Describes a clip as a list of curves, each bound to one animated property, and converts it to
 * and from scene data. Property names pass through one table in both directions, so saved text
 * loads back to the same value. Duration and Animates scan the curve list on every call and cache
 * nothing.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

// The size must equal the number of entries: a spare slot would hold a null name, which the string
// comparison in Load cannot take.
constexpr std::array<std::pair<AnimatedProperty, const char*>, 8> PropertyNames = {{
    {AnimatedProperty::LocalPositionX, "localPosition.x"},
    {AnimatedProperty::LocalPositionY, "localPosition.y"},
    {AnimatedProperty::LocalPositionZ, "localPosition.z"},
    {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},
    {AnimatedProperty::LocalScaleZ, "localScale.z"},
    {AnimatedProperty::LocalScale, "localScale"},
    {AnimatedProperty::Alpha, "alpha"},
}};

}  // namespace

Json FieldCodec<AnimatedProperty>::Save(const AnimatedProperty& property, SaveContext&) {
    for (const auto& [value, name] : PropertyNames) {
        if (value == property) {
            return name;
        }
    }
    throw FieldError("unknown animated property " + std::to_string(static_cast<int>(property)));
}

void FieldCodec<AnimatedProperty>::Load(const Json& json, AnimatedProperty& property,
                                        LoadContext&) {
    // Names must match exactly; on failure `property` keeps its old value.
    if (json.is_string()) {
        for (const auto& [value, name] : PropertyNames) {
            if (json.get<std::string>() == name) {
                property = value;
                return;
            }
        }
    }
    std::string known;
    for (const auto& [value, name] : PropertyNames) {
        known += known.empty() ? "" : ", ";
        known += name;
    }
    throw FieldError("expected an animated property (" + known + "), got " + json.dump());
}

void AnimationCurveBinding::Fields(FieldVisitor& v) {
    v("property", Property);
    v("curve", Curve);
}

float AnimationClip::Duration() const {
    if (Length > 0.0f) {
        return Length;
    }
    // Starting at 0 makes a clip without keys last 0 seconds; curves ending at 0.5 and 0.8 give
    // 0.8. Empty curves are skipped because LastKeyTime throws on them.
    float last = 0.0f;
    for (const AnimationCurveBinding& b : Curves) {
        if (!b.Curve.Empty()) {
            last = std::max(last, b.Curve.LastKeyTime());
        }
    }
    return last;
}

bool AnimationClip::Animates(AnimatedProperty property) const {
    return std::any_of(Curves.begin(), Curves.end(),
                       [&](const AnimationCurveBinding& b) { return b.Property == property; });
}

void AnimationClip::Fields(FieldVisitor& v) {
    v("length", Length);
    v("loop", Loop);
    v("curves", Curves);
}

}  // namespace mr
