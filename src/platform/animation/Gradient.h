#pragma once

#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SaveContext;
class LoadContext;

// A colour at a time of a gradient; only its red, green and blue are used (alpha has keys
// of its own).
struct GradientColorKey {
    mr::Color Color;
    float Time = 0.0f;
};

struct GradientAlphaKey {
    float Alpha = 1.0f;
    float Time = 0.0f;
};

// A colour over time, usually 0..1: colour and alpha are blended linearly between their own
// keys and held at the first and last key outside them. Without keys it is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Keys are kept sorted by time; of keys with equal times the later one given wins from
    // that time on.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

// Scene forms: a colour key is [time, r, g, b], an alpha key [time, alpha], and a gradient
// {"colorKeys": [[t, r, g, b], ...], "alphaKeys": [[t, a], ...]} (either list may be left out).
template <>
struct FieldCodec<GradientColorKey> {
    static Json Save(const GradientColorKey& key, SaveContext& context);
    static void Load(const Json& json, GradientColorKey& key, LoadContext& context);
};

template <>
struct FieldCodec<GradientAlphaKey> {
    static Json Save(const GradientAlphaKey& key, SaveContext& context);
    static void Load(const Json& json, GradientAlphaKey& key, LoadContext& context);
};

template <>
struct FieldCodec<Gradient> {
    static Json Save(const Gradient& gradient, SaveContext& context);
    static void Load(const Json& json, Gradient& gradient, LoadContext& context);
};

}  // namespace mr
