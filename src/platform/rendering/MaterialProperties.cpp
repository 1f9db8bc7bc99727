/*
 * Stores shading values in two maps, one for colours and one for floats, and converts them to and
 * from a single JSON object. The kind is not written out: on loading, a number becomes a float and
 * anything else is read as a colour.
 */
#include "platform/rendering/MaterialProperties.h"

#include <stdexcept>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

const Color& MaterialProperties::GetColor(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = _colors.find(name);
    if (it == _colors.end()) {
        throw std::invalid_argument("no colour property \"" + std::string(name) + "\"");
    }
    return it->second;
}

float MaterialProperties::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    if (it == _floats.end()) {
        throw std::invalid_argument("no float property \"" + std::string(name) + "\"");
    }
    return it->second;
}

void MaterialProperties::SetColor(std::string_view name, const Color& color) {
    // Overwrites in place, so a reference from GetColor stays valid and sees the new colour until
    // Clear.
    _colors.insert_or_assign(std::string(name), color);
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
}

void MaterialProperties::Clear() {
    _colors.clear();
    _floats.clear();
}

Json FieldCodec<MaterialProperties>::Save(const MaterialProperties& value, SaveContext& context) {
    Json out = Json::object();
    for (const auto& [name, color] : value.Colors()) {
        out[name] = FieldCodec<Color>::Save(color, context);
    }
    for (const auto& [name, number] : value.Floats()) {
        out[name] = FloatToJson(number);
    }
    return out;
}

void FieldCodec<MaterialProperties>::Load(const Json& json, MaterialProperties& value,
                                          LoadContext& context) {
    if (!json.is_object()) {
        throw FieldError(std::string("expected an object of properties, got ") + json.type_name());
    }
    // Filled separately and moved over at the end, so a bad property leaves the old values
    // untouched and a good load replaces them all instead of merging.
    MaterialProperties loaded;
    for (const auto& [name, member] : json.items()) {
        if (member.is_number()) {
            loaded.SetFloat(name, member.get<float>());
            continue;
        }
        Color color;
        try {
            FieldCodec<Color>::Load(member, color, context);
        } catch (const FieldError& e) {
            // Rethrown with the property's name, so the error shows which member failed.
            throw FieldError("property \"" + name + "\": " + e.what());
        }
        loaded.SetColor(name, color);
    }
    value = std::move(loaded);
}

}  // namespace mr
