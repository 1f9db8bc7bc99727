#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/rendering/Material.h"

namespace mr {

// The fog and sky of a scene, as the scene file sets them; applied to the world's
// RenderSettings when created. The sky material is applied as a copy owned by the scene, so
// fades that game code makes to it end with the scene and never reach the shared asset.
class SceneRenderSettings final : public Component {
    MR_COMPONENT(SceneRenderSettings)

public:
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    bool _fog = false;
    Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float _fogDensity = 0.01f;
    std::shared_ptr<Material> _skyMaterial;
};

}  // namespace mr
