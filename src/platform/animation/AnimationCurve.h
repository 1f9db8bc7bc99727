#pragma once

#include <vector>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SaveContext;
class LoadContext;

// One key of a curve: a value at a time, with the slopes (value per second) the curve has
// arriving at the key and leaving it.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// A keyframed float over time: cubic Hermite between neighbouring keys, clamped to the first
// and last key's value outside them. Used for authored motion (jump heights, UI pops).
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; keys with equal times keep their given order (the later
    // one wins from that time on, which makes a step).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A flat line at `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    // The value at `time`. A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    void AddKey(const Keyframe& key);
    int KeyCount() const { return static_cast<int>(_keys.size()); }
    bool Empty() const { return _keys.empty(); }
    // Times of the first and last key (the curve's span); throw std::out_of_range without keys.
    float FirstKeyTime() const;
    float LastKeyTime() const;

private:
    std::vector<Keyframe> _keys;
};

// Scene form: {"keys": [[time, value, inTangent, outTangent], ...]}; a key may also be
// [time, value] with flat tangents.
template <>
struct FieldCodec<AnimationCurve> {
    static Json Save(const AnimationCurve& curve, SaveContext& context);
    static void Load(const Json& json, AnimationCurve& curve, LoadContext& context);
};

}  // namespace mr
