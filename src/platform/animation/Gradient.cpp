/*
 * Computes a colour at a given time from two separate key lists, one for red, green and blue and
 * one for alpha, blending linearly between neighbouring keys. SetKeys sorts both lists, and
 * Evaluate depends on that order for its binary search; the constructor and the field codec both
 * store keys through it. In JSON a key is a flat array of numbers with the time first.
 */
#include "platform/animation/Gradient.h"

#include <algorithm>
#include <string>

#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

// Stable, so keys with equal times keep their given order. With red then blue at 0.5, the colour
// runs towards red before 0.5 and is blue from 0.5 on, a hard step.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

// The two keys around `time` and the blend between them; both the same key outside the span.
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, const Key*& a, const Key*& b, float& s) {
    s = 0.0f;
    // Needs at least one key, which Evaluate checks. The two edge tests leave only times strictly
    // between first and last key, so the search below finds a key that is neither the first nor
    // past the end.
    if (time <= keys.front().Time) {
        a = b = &keys.front();
        return;
    }
    if (time >= keys.back().Time) {
        a = b = &keys.back();
        return;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.Time; });
    a = &*(next - 1);
    b = &*next;
    // The divisor is positive because a->Time <= time < b->Time. Keys at 0.2 and 0.6 with time 0.3
    // give 0.1 / 0.4 = 0.25.
    s = (time - a->Time) / (b->Time - a->Time);
}

// Returns exactly `a` at 0 and exactly `b` at 1 for finite values.
float Mix(float a, float b, float s) {
    return a * (1.0f - s) + b * s;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys,
                   std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

// A list without keys leaves its channels at 1, so a gradient with colours only is opaque and an
// empty one is white.
Color Gradient::Evaluate(float time) const {
    Color out{1.0f, 1.0f, 1.0f, 1.0f};
    if (!_colorKeys.empty()) {
        const GradientColorKey *a, *b;
        float s;
        Bracket(_colorKeys, time, a, b, s);
        out.R = Mix(a->Color.R, b->Color.R, s);
        out.G = Mix(a->Color.G, b->Color.G, s);
        out.B = Mix(a->Color.B, b->Color.B, s);
    }
    if (!_alphaKeys.empty()) {
        const GradientAlphaKey *a, *b;
        float s;
        Bracket(_alphaKeys, time, a, b, s);
        out.A = Mix(a->Alpha, b->Alpha, s);
    }
    return out;
}

// The alpha of the key's colour is not written: Evaluate ignores it, and Load sets it to 1.
Json FieldCodec<GradientColorKey>::Save(const GradientColorKey& key, SaveContext&) {
    return Json::array({FloatToJson(key.Time), FloatToJson(key.Color.R), FloatToJson(key.Color.G),
                        FloatToJson(key.Color.B)});
}

void FieldCodec<GradientColorKey>::Load(const Json& json, GradientColorKey& key, LoadContext&) {
    float f[4];
    detail::ReadFloats<4>(json, f, "a colour key [time, r, g, b]");
    // The struct holds the colour first and the time second, while the array starts with the time,
    // hence f[0] at the end.
    key = GradientColorKey{Color{f[1], f[2], f[3], 1.0f}, f[0]};
}

Json FieldCodec<GradientAlphaKey>::Save(const GradientAlphaKey& key, SaveContext&) {
    return Json::array({FloatToJson(key.Time), FloatToJson(key.Alpha)});
}

void FieldCodec<GradientAlphaKey>::Load(const Json& json, GradientAlphaKey& key, LoadContext&) {
    float f[2];
    detail::ReadFloats<2>(json, f, "an alpha key [time, alpha]");
    key = GradientAlphaKey{f[1], f[0]};
}

Json FieldCodec<Gradient>::Save(const Gradient& gradient, SaveContext& context) {
    Json out = Json::object();
    out["colorKeys"] =
        FieldCodec<std::vector<GradientColorKey>>::Save(gradient.ColorKeys(), context);
    out["alphaKeys"] =
        FieldCodec<std::vector<GradientAlphaKey>>::Save(gradient.AlphaKeys(), context);
    return out;
}

void FieldCodec<Gradient>::Load(const Json& json, Gradient& gradient, LoadContext& context) {
    if (!json.is_object()) {
        throw FieldError(std::string("expected a gradient {\"colorKeys\": [...], \"alphaKeys\": "
                                     "[...]}, got ") +
                         json.type_name());
    }
    for (const auto& [member, value] : json.items()) {
        if (member != "colorKeys" && member != "alphaKeys") {
            throw FieldError("a gradient has no member \"" + member + "\"");
        }
    }
    // Both lists are read into locals, so an error in any key leaves the gradient as it was. A
    // missing member gives an empty list and does not keep the old keys.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    // The member and index go into the message: plain codecs carry no location of their own.
    auto read = [&](const char* member, auto& keys) {
        if (!json.contains(member)) {
            return;
        }
        const Json& list = json[member];
        if (!list.is_array()) {
            throw FieldError(std::string(member) + ": expected an array, got " + list.type_name());
        }
        keys.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                // `keys` is a reference, so decay_t strips that to reach the vector's element type
                // and pick the matching key codec.
                FieldCodec<typename std::decay_t<decltype(keys)>::value_type>::Load(
                    list[i], keys[i], context);
            } catch (const FieldError& e) {
                throw FieldError(std::string(member) + "[" + std::to_string(i) + "]: " + e.what());
            }
        }
    };
    read("colorKeys", colorKeys);
    read("alphaKeys", alphaKeys);
    // Sorts the keys, so the file may list them in any order.
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

}  // namespace mr
