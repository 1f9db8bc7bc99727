#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/math/MathTypes.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// Named shading values: colours ("_Color", "_EmissionColor") and floats
// ("_OutlineDepthOffset"). A material holds its values in one; a renderer holds its
// overrides of them in another (the property block).
class MaterialProperties {
public:
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    // Throw std::invalid_argument naming the property when there is none.
    const Color& GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    void SetFloat(std::string_view name, float value);

    bool Empty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
};

// In data files one object: colours as [r, g, b(, a)] or "#RRGGBB(AA)", floats as numbers:
//   {"_Color": [1, 0.5, 0], "_EmissionColor": "#FF8800", "_Cutoff": 0.5}
template <>
struct FieldCodec<MaterialProperties> {
    static Json Save(const MaterialProperties& value, SaveContext& context);
    static void Load(const Json& json, MaterialProperties& value, LoadContext& context);
};

}  // namespace mr
