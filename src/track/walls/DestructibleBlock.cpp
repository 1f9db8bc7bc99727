/*
 * Charges the player a randomly drawn damage on contact. ChangeDamageValue draws the number and
 * writes the label, and Awake finds the renderer and the effect that OnTriggerEnter later uses.
 * BlockDestroyed tells listeners, such as the camera shake, about the hit.
 */
#include "track/walls/DestructibleBlock.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(DestructibleBlock);

void DestructibleBlock::Fields(FieldVisitor& v) {
    v("_damageText", _damageText);
    v("_destructionEffect", _destructionEffect);
    v("_minDamage", _minDamage);
    v("_maxDamage", _maxDamage);
    v("_viewFormat", _viewFormat);
    v("_damage", _damage);
}

void DestructibleBlock::Awake() {
    _meshRenderer = GetComponent<Renderer>();
    if (SceneObject* effect = _destructionEffect.Get()) {
        _particleSystem = effect->GetComponent<ParticleEffect>();
    }
}

void DestructibleBlock::ChangeDamageValue() {
    // Replaces any damage loaded through Fields. The default bounds 1 and 2 always give 1, since
    // the upper one is left out.
    _damage = GetWorld().GetRandom().Range(_minDamage, _maxDamage);
    std::string text;
    try {
        // The format is data, so it can only be checked when run. The number is passed as a
        // string, so a numeric specifier such as "{0:d}" is rejected as well.
        text = fmt::format(fmt::runtime(_viewFormat), std::to_string(_damage));
    } catch (const fmt::format_error& e) {
        throw std::invalid_argument(ErrorText(": bad _viewFormat \"") + _viewFormat +
                                    "\": " + e.what());
    }
    if (TextLabel* label = _damageText.Get()) {
        label->SetText(std::move(text));
    }
}

void DestructibleBlock::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    if (player == nullptr) {
        return;
    }
    if (Renderer* mesh = _meshRenderer.Get()) {
        mesh->SetEnabled(false);
    }
    if (TextLabel* label = _damageText.Get()) {
        label->SetEnabled(false);
    }
    player->TakeDamage(_damage);
    if (ParticleEffect* effect = _particleSystem.Get()) {
        effect->Play();
    }
    // Raised last, so listeners run after the damage is dealt and the mesh and label are hidden.
    BlockDestroyed.Raise();
}

}  // namespace mr
