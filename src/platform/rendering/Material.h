#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rendering/MaterialProperties.h"
#include "platform/resources/Asset.h"

namespace mr {

// How a surface is shaded: a shading model the window knows ("Lit", "Unlit", "Sky") and its
// named values. Loaded from `data/resources/<path>.json` and then shared by every renderer
// that names it; changing a shared material changes all of them, so a renderer that wants
// its own look asks for its own instance (Renderer::MaterialInstance).
class Material final : public Asset {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    void Fields(FieldVisitor& v) override;

    // The resource path, or the name given in code.
    const std::string& Name() const { return ResourcePath().empty() ? _name : ResourcePath(); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    MaterialProperties& Properties() { return _properties; }
    const MaterialProperties& Properties() const { return _properties; }
    bool HasColor(std::string_view name) const { return _properties.HasColor(name); }
    // Throws std::invalid_argument naming the material and the property when there is none.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color) { _properties.SetColor(name, color); }
    bool HasFloat(std::string_view name) const { return _properties.HasFloat(name); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }

    // A copy owned by whoever asks, named "<name> (Instance)", with no resource path.
    std::shared_ptr<Material> Clone() const;

private:
    std::string _name;
    std::string _shader = "Lit";
    MaterialProperties _properties;
};

}  // namespace mr
