/*
 * Plays the upgrade bonus as a timed sequence begun by OnEnable: a delayed pop-in and, beside it,
 * a routine that waits, flies to the counter, pays and hides the flying object. With the default
 * times it appears from 0.2 to 0.5 seconds, takes off at 1 and pays at 2. The upgrade has to be
 * given before the object is enabled.
 */
#include "ui/multiplier/MoneyUpgradeMultiplier.h"

#include <fmt/format.h>

#include "economy/upgrades/Upgrade.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "ui/multiplier/MoneyCounterView.h"

namespace mr {

MR_REGISTER_COMPONENT(MoneyUpgradeMultiplier);

void MoneyUpgradeMultiplier::Fields(FieldVisitor& v) {
    v("_format", _format);
    v("_moneyCounterView", _moneyCounterView);
    v("_moveDelay", _moveDelay);
    v("_appearanceDelay", _appearanceDelay);
    v("_appearanceDuration", _appearanceDuration);
    v("_applyScale", _applyScale);
    v("_animationTransform", _animationTransform);
}

void MoneyUpgradeMultiplier::Operations(OperationTable& table) {
    table.Add("Appear", [this] { Appear(); });
}

// Only stores the upgrade; given after OnEnable it starts nothing until the next enable.
void MoneyUpgradeMultiplier::Initialize(std::shared_ptr<const Upgrade> moneyUpgrade) {
    _moneyUpgrade = std::move(moneyUpgrade);
}

void MoneyUpgradeMultiplier::Awake() {
    _text = &RequireComponent<TextLabel>();
}

void MoneyUpgradeMultiplier::OnEnable() {
    SceneObject* flying = _animationTransform.Get();
    // Scale 0 is set before the level check, so an upgrade below level 2 leaves the object
    // invisible.
    if (flying != nullptr) {
        flying->GetTransform().SetLocalScale(Vec3(0.0f));
    }
    if (!_moneyUpgrade || _moneyUpgrade->Level() < 2) {
        return;
    }
    if (TextLabel* text = _text.Get()) {
        // The step value is looked up one below the level: at level 2 the factor is the start
        // value plus the value for level 1.
        const float factor = _moneyUpgrade->StartValue() +
                             _moneyUpgrade->GetValueForLevel(_moneyUpgrade->Level() - 1);
        text->SetText(fmt::format(fmt::runtime(_format), factor));
    }
    // The name has to match the entry added in Operations.
    Invoke("Appear", _appearanceDelay);
    StartRoutine(FlyIn());
}

void MoneyUpgradeMultiplier::Appear() {
    if (SceneObject* flying = _animationTransform.Get()) {
        Tweens::Scale(*this, flying->GetTransform(), 1.0f, _appearanceDuration);
    }
}

Routine MoneyUpgradeMultiplier::FlyIn() {
    co_await WaitSeconds(_moveDelay);
    SceneObject* flying = _animationTransform.Get();
    MoneyCounterView* counter = _moneyCounterView.Get();
    if (flying != nullptr && counter != nullptr) {
        Tweens::Move(*this, flying->GetTransform(), counter->GetTransform().Position(), 1.0f);
        // Shares the scale with Appear, so _moveDelay should outlast the appearance delay and
        // duration together; otherwise both tweens drive it at once.
        Tweens::Scale(*this, flying->GetTransform(), _applyScale, 1.0f);
    }
    // Equals the duration of both tweens, so the bonus is paid on arrival.
    co_await WaitSeconds(1.0f);
    // Looked up again, as the counter may have gone during the wait. The bonus is paid even when
    // there is no flying object.
    if (MoneyCounterView* target = _moneyCounterView.Get(); target != nullptr && _moneyUpgrade) {
        target->ApplyMultiplier(*_moneyUpgrade);
    }
    if (SceneObject* still = _animationTransform.Get()) {
        still->SetActive(false);
    }
}

}  // namespace mr
