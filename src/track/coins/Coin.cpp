/*
 * Turns the player's touch into a single payment followed by a pop animation. OnTriggerEnter
 * checks everything it needs, then plays the haptic, pays, raises CoinTaken and starts Pop, which
 * marks the coin dead and runs the effect, the scaling and the delayed destruction.
 */
#include "track/coins/Coin.h"

#include <stdexcept>
#include <string>

#include "economy/money/IPlayerMoney.h"
#include "frame/events/GameplayEvents.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/routines/Routine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "player/Player.h"
#include "services/haptics/Haptic.h"

namespace mr {

MR_REGISTER_COMPONENT(Coin);

void Coin::Fields(FieldVisitor& v) {
    v("_reward", _reward);
    v("_deathFX", _deathFX);
    v("_dollar", _dollar);
    v("_maxScale", _maxScale);
    v("_deathDuration", _deathDuration);
}

void Coin::Awake() {
    _haptic = GetComponent<Haptic>();
}

void Coin::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    // The coin object outlives its payment while the animation and effect run, so the dead flag
    // turns away further touches.
    if (player == nullptr || _isDead) {
        return;
    }
    // Checked before paying, so a coin that cannot pop never pays twice.
    if (!_haptic || !_deathFX || !_dollar) {
        throw std::logic_error(
            ErrorText(" needs a Haptic on its object, a _deathFX and a _dollar"));
    }
    if (_reward < 0) {
        throw std::invalid_argument(ErrorText(" has a negative _reward: ") +
                                    std::to_string(_reward));
    }
    IPlayerMoney* money = player->Money();
    if (money == nullptr) {
        throw std::logic_error(ErrorText(": the player \"") + player->GetObject().Path() +
                               "\" has no money installed");
    }
    _haptic->Play();
    money->Add(*this);
    // Raised after Add, so listeners receive the money value as it stands once the coin has been
    // paid.
    GetWorld().Require<GameplayEvents>().CoinTaken.Raise(money->Value());
    StartRoutine(Pop());
}

Routine Coin::Pop() {
    _isDead = true;
    _deathFX->Play();
    // With the default 0.4 seconds, the model grows to 1.5 times its scale in 0.2, then shrinks to
    // zero in another 0.2.
    const float half = _deathDuration * 0.5f;
    // The model and the effect are looked up again after each wait: either may be gone.
    if (SceneObject* model = _dollar.Get()) {
        Transform& scaled = model->GetTransform();
        Tweens::Scale(*this, scaled, scaled.LocalScale() * _maxScale, half);
    }
    co_await WaitSeconds(half);
    if (SceneObject* model = _dollar.Get()) {
        Tweens::Scale(*this, model->GetTransform(), Vec3(0.0f), half);
    }
    co_await WaitSeconds(half);
    const ParticleEffect* effect = _deathFX.Get();
    // The delay is the effect's full duration counted from here, after the shrink; with the effect
    // gone it is zero.
    GetWorld().Destroy(&GetObject(), effect ? effect->Duration() : 0.0f);
}

}  // namespace mr
