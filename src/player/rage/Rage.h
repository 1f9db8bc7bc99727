#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

class CanvasGroup;
class Evolution;
class Image;
class Material;
class Player;
class SceneObject;
class VirtualCamera;

// The rage meter of the game screen and the rage mode it starts. Smashing and hitting things
// fills it; when full, the player takes the rage evolution, the rage camera takes the view and
// sky and fog fade to the rage colours. In rage mode the meter drains a fixed step every frame
// and everything returns when it is empty. Sits on the meter's UI object with its canvas group.
// Feeds the run's trace with the sample key rage (the meter) and raises the gameplay events
// RageStarted and RageEnded.
class Rage : public Component {
    MR_COMPONENT(Rage)

public:
    static constexpr int RageCameraPriority = 20;
    // Share of the remaining colour difference closed every frame, whatever the frame time.
    static constexpr float ColorFade = 0.05f;

    // Adds to the meter, clamped to [0, 1]; a full meter starts rage mode, again if it is on.
    // Ignored while the meter's object is inactive.
    void AddForce(float value);
    // The colours sky top, sky bottom and fog fade towards from now on.
    void SetColorSkyBox(const Color& top, const Color& bottom, const Color& fog);
    // Hides the meter and switches rage mode and its visuals off; the meter's value and the
    // player's rage evolution stay as they are, and the meter keeps accepting AddForce.
    void Disable();

    float Force() const { return _force; }
    bool IsActive() const { return _isActive; }
    const std::shared_ptr<mr::Evolution>& RangeEvolution() const { return _evolution; }

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void EndRage();
    void ShowRageVisuals(bool rage);
    void SetCameraPriority(int priority);
    void FadeToSceneColors();
    // One frame of the sky and fog fading towards the current colours.
    void FadeSky();
    Player* ScenePlayer();

    std::shared_ptr<mr::Evolution> _evolution;
    float _stepOut = 0.005f;
    ObjectRef<Image> _bar;
    ObjectRef<Image> _head;
    ObjectRef<Image> _noActiveHead;
    Color _targetTopColorSkyBox{0.55f, 0.05f, 0.05f, 1.0f};
    Color _targetButtomColorSkyBox{0.15f, 0.0f, 0.0f, 1.0f};
    Color _targetFogColorSkyBox{0.45f, 0.08f, 0.05f, 1.0f};
    ObjectRef<VirtualCamera> _rageCamera;
    ObjectRef<SceneObject> _capacityStandartEffect;
    ObjectRef<SceneObject> _capacityRageEffect;
    ObjectRef<Player> _player;
    bool _isActive = false;
    float _force = 0.0f;
    float _maxForce = 1.0f;
    float _minForce = 0.0f;
    Color _topColorSkyBox;
    Color _buttomColorSkyBox;
    Color _fogColorSkyBox;
    // The scene's sky (null: the scene has none, and only the fog fades).
    std::shared_ptr<Material> _skyBoxMaterial;
    Color _currentTopSkyBoxColor;
    Color _currentButtomSkyBoxColor;
    Color _currentFogSkyBoxColor;
    ObjectRef<CanvasGroup> _canvasGroup;
    Subscription _traceKeys;
};

}  // namespace mr
