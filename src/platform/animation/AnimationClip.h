#pragma once

#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SaveContext;
class LoadContext;

// What a curve of a clip drives on the animated object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScale,  // all three axes at once
    Alpha,       // the object's IAlphaTarget
};

// Scene form: "localPosition.x", "localPosition.y", "localPosition.z", "localScale.x",
// "localScale.y", "localScale.z", "localScale" or "alpha".
template <>
struct FieldCodec<AnimatedProperty> {
    static Json Save(const AnimatedProperty& property, SaveContext& context);
    static void Load(const Json& json, AnimatedProperty& property, LoadContext& context);
};

struct AnimationCurveBinding {
    AnimatedProperty Property = AnimatedProperty::LocalScale;
    AnimationCurve Curve;

    void Fields(FieldVisitor& v);
};

// One clip of curves over time, played by an AnimationPlayer. Scene form:
//   {"length": 0.5, "loop": false,
//    "curves": [{"property": "localScale", "curve": {"keys": [[0, 1], [0.25, 1.2], [0.5, 1]]}}]}
// A length of 0 means the last key time of its curves.
struct AnimationClip {
    float Length = 0.0f;
    bool Loop = false;
    std::vector<AnimationCurveBinding> Curves;

    // The length played: `Length`, or the latest last key of the curves when it is 0.
    float Duration() const;
    bool Animates(AnimatedProperty property) const;

    void Fields(FieldVisitor& v);
};

}  // namespace mr
