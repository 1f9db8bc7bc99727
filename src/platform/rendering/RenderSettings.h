#pragma once

#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/math/MathTypes.h"
#include "platform/rendering/Material.h"

namespace mr {

class World;

// How the world's scene is drawn as a whole: fog and the sky. Set by the scene's
// SceneRenderSettings when it is created; a scene without one keeps the settings before it.
class RenderSettings final : public WorldSystem {
public:
    // The sky material's colours the window blends between, top to bottom.
    static constexpr std::string_view SkyTopColor = "_Color2";
    static constexpr std::string_view SkyHorizonColor = "_HorizonColor";
    static constexpr std::string_view SkyBottomColor = "_Color1";

    explicit RenderSettings(World&) {}

    bool Fog() const { return _fog; }
    void SetFog(bool enabled) { _fog = enabled; }
    const Color& FogColor() const { return _fogColor; }
    void SetFogColor(const Color& color) { _fogColor = color; }
    // Exponential-squared fog density per world unit.
    float FogDensity() const { return _fogDensity; }
    void SetFogDensity(float density) { _fogDensity = density; }

    // Null: the window clears to the camera's colour.
    const std::shared_ptr<Material>& SkyMaterial() const { return _skyMaterial; }
    void SetSkyMaterial(std::shared_ptr<Material> material) { _skyMaterial = std::move(material); }

private:
    bool _fog = false;
    Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _fogDensity = 0.01f;
    std::shared_ptr<Material> _skyMaterial;
};

}  // namespace mr
