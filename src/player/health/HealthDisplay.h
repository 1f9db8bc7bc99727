#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "player/health/IHealth.h"

namespace mr {

class SceneObject;
class Slider;
class TextLabel;
class Transform;

// A small world-space bar and number above a character, showing any health and turned
// towards a camera. The bar and the number are the first Slider and TextLabel under the
// display's object; a display missing either still shows the other. It hides its object when
// it shows 0 and is not shown again.
class HealthDisplay : public Component {
    MR_COMPONENT(HealthDisplay)

public:
    // Facing the camera only changes the picture; the health it shows follows the health
    // notices, not the frame.
    bool LookOnly() const override { return true; }
    // Shows `health` from now on: the bar spans 0 to the present value. The display shares
    // the health with its owner, so a health dropped by the owner is not read after its end.
    void Initialize(std::shared_ptr<IHealth> health);
    // The camera to face and move towards; null: neither.
    void SetLookCameraTransform(Transform* camera);
    // Writes `health` to the number and the bar; raises `Damaged` when it is lower than the
    // value shown before, and hides the display at 0.
    void OnHealthChanged(int health);

    // Null before `Initialize`.
    IHealth* Health() const { return _health.get(); }
    mr::Slider* Slider() const;
    TextLabel* HealthValue() const;
    SceneObject* Camera() const { return _camera.Get(); }
    float MoveToCameraDistance() const { return _moveToCameraDistance; }
    void SetMoveToCameraDistance(float distance) { _moveToCameraDistance = distance; }

    Event<> Damaged;

    void Fields(FieldVisitor& v) override;

protected:
    // The creation step: finds the bar and the number.
    void Awake() override;
    // The after-frame step: turns its readable face to the camera, then moves towards it by
    // `_moveToCameraDistance`. The moves add up from frame to frame.
    void LateUpdate() override;
    void OnDestroy() override;

    // Stops listening to the health (a display may do so before it is destroyed).
    void StopListeningToHealth() { _healthSubscription.Reset(); }

private:
    float _moveToCameraDistance = 0.0f;
    ObjectRef<SceneObject> _camera;
    ObjectRef<TextLabel> _healthValue;
    ObjectRef<mr::Slider> _slider;
    int _lastHealth = 0;
    std::shared_ptr<IHealth> _health;
    Subscription _healthSubscription;
};

}  // namespace mr
