#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

class ParticleEffect;
class Renderer;
class TextLabel;

// A block on the track that shows the damage it does. The player running into it takes that
// damage; the block's mesh and label vanish and its break effect plays. Its volume stays, so
// every further entry charges again. The damage is drawn by its group before the first frame.
class DestructibleBlock : public Component {
    MR_COMPONENT(DestructibleBlock)

public:
    // Draws the damage in [_minDamage, _maxDamage) from the world's Random (the minimum when
    // the range is empty) and shows it on the label through `_viewFormat` ("{0}": the
    // damage). Throws std::invalid_argument naming the object for a format that does not
    // take one argument.
    void ChangeDamageValue();
    int Damage() const { return _damage; }

    Event<> BlockDestroyed;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<TextLabel> _damageText;
    ObjectRef<SceneObject> _destructionEffect;
    int _minDamage = 1;
    int _maxDamage = 2;
    std::string _viewFormat = "{0}";
    ObjectRef<Renderer> _meshRenderer;
    ObjectRef<ParticleEffect> _particleSystem;
    int _damage = 0;
};

}  // namespace mr
