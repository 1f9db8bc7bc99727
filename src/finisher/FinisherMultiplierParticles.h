#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class FinisherMultiplier;
class Rigidbody;
class SceneObject;
class Template;

// The burst of a passed multiplier wall: hides `_disableOnActivation` and plays a copy of
// `_particlesPrefab` at `_particlesSpawnPosition` (the wall itself when unset). Both optional.
class FinisherMultiplierParticles : public Component {
    MR_COMPONENT(FinisherMultiplierParticles)

public:
    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::logic_error naming the object without a FinisherMultiplier.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnActivated(int amount, Rigidbody* body);

    std::shared_ptr<const Template> _particlesPrefab;
    ObjectRef<SceneObject> _disableOnActivation;
    ObjectRef<SceneObject> _particlesSpawnPosition;
    ObjectRef<FinisherMultiplier> _finisherMultiplier;
    Subscription _activated;
};

}  // namespace mr
