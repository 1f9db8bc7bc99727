#include "player/health/HealthDisplay.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(HealthDisplay);

void HealthDisplay::Fields(FieldVisitor& v) {
    v("_moveToCameraDistance", _moveToCameraDistance);
    v("_camera", _camera);
}

void HealthDisplay::Awake() {
    _slider = GetComponentInChildren<mr::Slider>(true);
    _healthValue = GetComponentInChildren<TextLabel>(true);
}

void HealthDisplay::Initialize(std::shared_ptr<IHealth> health) {
    _healthSubscription.Reset();
    _health = std::move(health);
    if (!_health) {
        return;
    }
    if (mr::Slider* bar = Slider()) {
        bar->SetMaxValue(static_cast<float>(_health->CurrentValue()));
        bar->SetMinValue(0.0f);
    }
    OnHealthChanged(_health->CurrentValue());
    _healthSubscription = _health->ValueChanged().Connect(this, &HealthDisplay::OnHealthChanged);
}

void HealthDisplay::SetLookCameraTransform(Transform* camera) {
    _camera = camera != nullptr ? &camera->GetObject() : nullptr;
}

void HealthDisplay::OnHealthChanged(int health) {
    if (health < _lastHealth) {
        Damaged.Raise();
    }
    if (TextLabel* label = HealthValue()) {
        label->SetText(std::to_string(health));
    }
    if (mr::Slider* bar = Slider()) {
        bar->SetValue(static_cast<float>(health));
    }
    _lastHealth = health;
    if (health <= 0) {
        GetObject().SetActive(false);
    }
}

void HealthDisplay::LateUpdate() {
    SceneObject* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    Transform& self = GetTransform();
    const Vec3 toCamera = camera->GetTransform().Position() - self.Position();
    // A display sitting on the camera has no direction to face or move in.
    if (glm::dot(toCamera, toCamera) <= 1e-12f) {
        return;
    }
    // A canvas is read looking along its forward axis, as the camera looks along its own; so
    // the display faces the camera with its forward pointing away from it, and its bar fills
    // from the viewer's left.
    self.SetRotation(Rotation::LookRotation(-toCamera));
    self.SetPosition(self.Position() + glm::normalize(toCamera) * _moveToCameraDistance);
}

void HealthDisplay::OnDestroy() {
    _healthSubscription.Reset();
}

mr::Slider* HealthDisplay::Slider() const {
    return _slider.Get();
}

TextLabel* HealthDisplay::HealthValue() const {
    return _healthValue.Get();
}

}  // namespace mr
