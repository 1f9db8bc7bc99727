/*
 * Keeps a meter that AddForce fills and Update drains, turning rage mode on when it reaches the
 * maximum and off when it is back at the minimum. Start records the scene's sky and fog colours,
 * which FadeToSceneColors later restores as targets. Switching modes only changes those targets;
 * FadeSky moves the real colours towards them on drawn frames. _isActive gates the drain and is
 * read before it changes, so RageStarted and RageEnded mark real changes of mode and not repeated
 * calls.
 */
#include "player/rage/Rage.h"

#include <algorithm>

#include "frame/events/GameplayEvents.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/trace/TraceLine.h"
#include "platform/trace/TraceWriter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"

namespace mr {

MR_REGISTER_COMPONENT(Rage);

namespace {

// `t` is not clamped; 0.2 towards 0.6 with t = 0.05 gives 0.22.
Color Lerp(const Color& from, const Color& to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t,
            from.B + (to.B - from.B) * t, from.A + (to.A - from.A) * t};
}

// Switches the image's whole scene object, and does nothing when the reference is empty.
void SetShown(const ObjectRef<Image>& image, bool shown) {
    if (Image* target = image.Get()) {
        target->GetObject().SetActive(shown);
    }
}

void SetShown(const ObjectRef<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void Rage::Fields(FieldVisitor& v) {
    v("_evolution", _evolution);
    v("_stepOut", _stepOut);
    v("_bar", _bar);
    v("_head", _head);
    v("_noActiveHead", _noActiveHead);
    v("_targetTopColorSkyBox", _targetTopColorSkyBox);
    v("_targetButtomColorSkyBox", _targetButtomColorSkyBox);
    v("_targetFogColorSkyBox", _targetFogColorSkyBox);
    v("_rageCamera", _rageCamera);
    v("_capacityStandartEffect", _capacityStandartEffect);
    v("_capacityRageEffect", _capacityRageEffect);
}

void Rage::Operations(OperationTable& table) {
    table.Add("Disable", [this] { Disable(); });
}

void Rage::OnEnable() {
    // The callback reads this object's _force, so OnDisable drops the subscription.
    _traceKeys = GetWorld().Require<TraceWriter>().AddKeys(
        this, [this](TraceLine& line) { line.Add("rage", _force); });
}

void Rage::OnDisable() {
    _traceKeys.Reset();
}

void Rage::Start() {
    _canvasGroup = GetComponent<CanvasGroup>();
    ScenePlayer();

    const RenderSettings& settings = GetWorld().Require<RenderSettings>();
    _skyBoxMaterial = settings.SkyMaterial();
    if (_skyBoxMaterial && (!_skyBoxMaterial->HasColor(RenderSettings::SkyTopColor) ||
                            !_skyBoxMaterial->HasColor(RenderSettings::SkyBottomColor))) {
        // A sky without the two colours has nothing to fade.
        _skyBoxMaterial = nullptr;
    }
    if (_skyBoxMaterial) {
        _topColorSkyBox = _skyBoxMaterial->GetColor(RenderSettings::SkyTopColor);
        _buttomColorSkyBox = _skyBoxMaterial->GetColor(RenderSettings::SkyBottomColor);
    }
    _fogColorSkyBox = settings.FogColor();
    // The _current colours are the targets of the fade, not the colours on screen. Starting them
    // at the scene's own colours leaves FadeSky nothing to change until rage begins.
    _currentTopSkyBoxColor = _topColorSkyBox;
    _currentButtomSkyBoxColor = _buttomColorSkyBox;
    _currentFogSkyBoxColor = _fogColorSkyBox;

    SetShown(_head, false);
    _force = _minForce;
}

void Rage::Update() {
    // The sky and the fog fade towards the rage colours only for the eye: nothing but the
    // window reads them, so a world nobody draws keeps the colours it started with.
    if (GetWorld().Drawn()) {
        FadeSky();
    }
    if (Image* bar = _bar.Get()) {
        // Set before the drain below, so the bar shows the meter as it stood at the start of this
        // Update.
        bar->SetFillAmount(_force);
    }
    if (_isActive && _force >= _minForce) {
        // With the default step of 0.005 a full meter lasts about 200 frames if nothing refills
        // it.
        _force = std::clamp(_force - _stepOut, _minForce, _maxForce);
        // The exact comparison is reliable because clamp returns the bound itself once the value
        // reaches or passes it.
        if (_force == _minForce) {
            EndRage();
        }
    }
}

void Rage::FadeSky() {
    if (_skyBoxMaterial) {
        Material& sky = *_skyBoxMaterial;
        // Each step starts from the material's present colour, so the fade slows as it nears the
        // target: 95% of the difference is left after one frame, 90.25% after two and about half
        // after 14.
        sky.SetColor(RenderSettings::SkyTopColor, Lerp(sky.GetColor(RenderSettings::SkyTopColor),
                                                       _currentTopSkyBoxColor, ColorFade));
        sky.SetColor(RenderSettings::SkyBottomColor,
                     Lerp(sky.GetColor(RenderSettings::SkyBottomColor), _currentButtomSkyBoxColor,
                          ColorFade));
    }
    RenderSettings& settings = GetWorld().Require<RenderSettings>();
    settings.SetFogColor(Lerp(settings.FogColor(), _currentFogSkyBoxColor, ColorFade));
}

void Rage::AddForce(float value) {
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    // A meter at 0.9 given 0.3 is cut from 1.2 to exactly 1 and goes on to start rage; given 0.05
    // it stops at the return below. A negative value lowers the meter, and in rage mode reaching
    // the minimum this way ends the mode on the next Update.
    _force = std::clamp(_force + value, _minForce, _maxForce);
    if (_force != _maxForce) {
        return;
    }
    // Filling the meter again during rage repeats the visuals and the evolution, but must not
    // raise RageStarted a second time.
    const bool wasActive = _isActive;
    ShowRageVisuals(true);
    SetCameraPriority(RageCameraPriority);
    SetColorSkyBox(_targetTopColorSkyBox, _targetButtomColorSkyBox, _targetFogColorSkyBox);
    if (_evolution) {
        if (Player* player = ScenePlayer()) {
            player->SetRageEvolution(*_evolution);
        }
    }
    _isActive = true;
    SetShown(_head, true);
    SetShown(_noActiveHead, false);
    if (!wasActive) {
        GetWorld().Require<GameplayEvents>().RageStarted.Raise();
    }
}

void Rage::SetColorSkyBox(const Color& top, const Color& bottom, const Color& fog) {
    _currentTopSkyBoxColor = top;
    _currentButtomSkyBoxColor = bottom;
    _currentFogSkyBoxColor = fog;
}

void Rage::Disable() {
    // Read before the flag is cleared, so disabling outside rage mode raises no RageEnded.
    const bool wasActive = _isActive;
    ShowRageVisuals(false);
    SetCameraPriority(0);
    _isActive = false;
    FadeToSceneColors();
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // Hidden through alpha and not by deactivating the object, so the activity check in
        // AddForce still passes.
        group->SetAlpha(0.0f);
    }
    if (wasActive) {
        GetWorld().Require<GameplayEvents>().RageEnded.Raise();
    }
}

void Rage::EndRage() {
    // Cleared first, so the player calls and the RageEnded listeners below already find IsActive
    // false. Update calls this only in rage mode, which is why the event needs no check here.
    _isActive = false;
    SetShown(_head, false);
    SetShown(_noActiveHead, true);
    ShowRageVisuals(false);
    SetCameraPriority(0);
    if (Player* player = ScenePlayer()) {
        // The flag is cleared before the evolution check, so that check runs with rage already
        // over.
        player->SetIsRange(false);
        player->CheckIsChangeEvolution();
    }
    FadeToSceneColors();
    GetWorld().Require<GameplayEvents>().RageEnded.Raise();
}

void Rage::ShowRageVisuals(bool rage) {
    SetShown(_capacityRageEffect, rage);
    SetShown(_capacityStandartEffect, !rage);
}

void Rage::SetCameraPriority(int priority) {
    if (VirtualCamera* camera = _rageCamera.Get()) {
        camera->SetPriority(priority);
    }
}

void Rage::FadeToSceneColors() {
    SetColorSkyBox(_topColorSkyBox, _buttomColorSkyBox, _fogColorSkyBox);
}

Player* Rage::ScenePlayer() {
    // Searches again for as long as the reference is empty, so a player that appears after Start
    // is still found. The result can be null, and callers check it.
    if (!_player) {
        _player = GetWorld().FindFirstActive<Player>();
    }
    return _player.Get();
}

}  // namespace mr
