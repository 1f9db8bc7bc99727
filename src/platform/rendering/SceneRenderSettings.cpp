/*
 * Hands a scene's fog and sky values to the world's RenderSettings in Awake; later changes to
 * these fields do not reach it by themselves.
 */
#include "platform/rendering/SceneRenderSettings.h"

#include "platform/core/World.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(SceneRenderSettings);

void SceneRenderSettings::Fields(FieldVisitor& v) {
    v("_fog", _fog);
    v("_fogColor", _fogColor);
    v("_fogDensity", _fogDensity);
    v("_skyMaterial", _skyMaterial);
}

void SceneRenderSettings::Awake() {
    auto& settings = GetWorld().Require<RenderSettings>();
    settings.SetFog(_fog);
    settings.SetFogColor(_fogColor);
    settings.SetFogDensity(_fogDensity);
    // With no sky material, null is passed on rather than the call skipped.
    settings.SetSkyMaterial(_skyMaterial ? _skyMaterial->Clone() : nullptr);
}

}  // namespace mr
