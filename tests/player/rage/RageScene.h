#pragma once

#include <memory>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerRig.h"
#include "player/rage/Rage.h"

namespace mr::test {

// The player rig with the game's rage meter template in a screen canvas, a rage camera and a
// sky of known colours. `stepOut` is the meter's drain per frame. The first frame has run, so
// the meter has read the scene's colours and the bodies have found it.
struct RageScene {
    // Resolves the meter's one scene reference, its rage camera.
    struct CameraContext : LoadContext {
        SceneObject* Camera = nullptr;
        SceneObject* ResolveObject(const Json&) override { return Camera; }
    };

    static constexpr Color SkyTop{0.2f, 0.4f, 0.8f, 1.0f};
    static constexpr Color SkyBottom{0.6f, 0.7f, 0.9f, 1.0f};
    static constexpr Color Fog{0.5f, 0.6f, 0.7f, 1.0f};

    explicit RageScene(float stepOut = 0.25f) {
        auto sky = std::make_shared<Material>("Sky");
        sky->SetShader("Sky");
        sky->SetColor(RenderSettings::SkyTopColor, SkyTop);
        sky->SetColor(RenderSettings::SkyBottomColor, SkyBottom);
        RenderSettings& settings = rig.world.Require<RenderSettings>();
        settings.SetSkyMaterial(sky);
        settings.SetFogColor(Fog);

        rageCamera = rig.world.CreateObject("RageCamera")->AddComponent<VirtualCamera>();
        rageCamera->SetPriority(0);
        SceneObject* ui = rig.world.CreateObject("UI");
        ui->SetActive(false);
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>();
        meterObject = rig.world.Instantiate(*Template::Load("RageMeter"), ui);
        rage = meterObject->GetComponent<Rage>();
        SetFields(*rage, {{"_stepOut", stepOut}});
        CameraContext context;
        context.Camera = &rageCamera->GetObject();
        LoadFields(*rage, {{"_rageCamera", "RageCamera"}}, context);
        ui->SetActive(true);
        rig.Frame();
    }

    SceneObject* Find(const char* path) const { return meterObject->Find(path); }
    bool Shown(const char* path) const { return Find(path)->ActiveSelf(); }
    float BoyScale() const { return rig.boy->GetTransform().LocalScale().x; }
    Color SkyColor(std::string_view name) const {
        return rig.world.Require<RenderSettings>().SkyMaterial()->GetColor(name);
    }

    mutable PlayerRig rig;
    VirtualCamera* rageCamera = nullptr;
    SceneObject* meterObject = nullptr;
    Rage* rage = nullptr;
};

}  // namespace mr::test
