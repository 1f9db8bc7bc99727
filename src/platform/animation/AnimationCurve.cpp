/*
 * Stores keys in time order and interpolates between them. The constructor, SetKeys and AddKey all
 * keep that order, and Evaluate depends on it for its binary search. Loading checks the scene data
 * key by key and then goes through SetKeys as well, so keys may be written in any order.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

void SortByTime(std::vector<Keyframe>& keys) {
    // The sort must be stable: keys of equal time form a step, and swapping them would reverse it.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; the single key keeps the end value `v1`.
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v1, 0.0f, 0.0f}});
    }
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    SortByTime(keys);
    _keys = std::move(keys);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // After every key of equal time, as the constructor orders them.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
    _keys.insert(at, key);
}

float AnimationCurve::FirstKeyTime() const {
    if (_keys.empty()) {
        throw std::out_of_range("the curve has no keys");
    }
    return _keys.front().Time;
}

float AnimationCurve::LastKeyTime() const {
    if (_keys.empty()) {
        throw std::out_of_range("the curve has no keys");
    }
    return _keys.back().Time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // These two clamps also cover a curve with a single key, which has no segment to interpolate.
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The first key after `time`; the one before it starts the segment, so dt > 0.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    // Both neighbours exist, since the clamps leave `time` strictly between the first and last
    // key. On a step, with keys (1, 0) and (1, 5) inside the curve, time 1 starts from the later
    // key, value 5.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.Time - a.Time;
    float s = (time - a.Time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite weights for the position `s` in 0..1. Tangents are slopes per second, so they are
    // scaled by `dt` to fit that range. With keys (0, 0) and (1, 1) and flat tangents, time 0.25
    // gives h01 = 0.15625, which is also the result.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

Json FieldCodec<AnimationCurve>::Save(const AnimationCurve& curve, SaveContext&) {
    Json keys = Json::array();
    for (const Keyframe& k : curve.Keys()) {
        keys.push_back(Json::array({FloatToJson(k.Time), FloatToJson(k.Value),
                                    FloatToJson(k.InTangent), FloatToJson(k.OutTangent)}));
    }
    Json out = Json::object();
    out["keys"] = std::move(keys);
    return out;
}

void FieldCodec<AnimationCurve>::Load(const Json& json, AnimationCurve& curve, LoadContext&) {
    static const char* form = "a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}";
    // The size check rejects objects with additional members, so a misspelled field is reported
    // and not dropped.
    if (!json.is_object() || !json.contains("keys") || json.size() != 1) {
        throw FieldError(std::string("expected ") + form);
    }
    const Json& keys = json["keys"];
    if (!keys.is_array()) {
        throw FieldError(std::string("expected ") + form + ", \"keys\" is " + keys.type_name());
    }
    std::vector<Keyframe> loaded;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        std::string where = "key " + std::to_string(i);
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            throw FieldError(where + ": expected [time, value] or [time, value, inTangent, " +
                             "outTangent]");
        }
        // The zeros stand as flat tangents when a key gives only time and value.
        float f[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (size_t n = 0; n < key.size(); ++n) {
            if (!key[n].is_number()) {
                throw FieldError(where + ": element " + std::to_string(n) + " is " +
                                 key[n].type_name());
            }
            f[n] = key[n].get<float>();
        }
        loaded.push_back(Keyframe{f[0], f[1], f[2], f[3]});
    }
    // Reached only when every key has parsed, so bad input leaves the curve as it was.
    curve.SetKeys(std::move(loaded));
}

}  // namespace mr
