/*
 * Shows a money balance on a label and animates it toward each new value. Awake finds the label
 * and Start takes the first balance before subscribing, so changes are measured against a number
 * already on screen. Each ValueChanged event then updates the stored sum and starts a Count
 * routine, which steps the shared _currentValue and pulses the panel's scale.
 */
#include "economy/money/MoneyPanel.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "economy/money/IPlayerMoney.h"
#include "platform/core/World.h"
#include "platform/routines/Routine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(MoneyPanel);

void MoneyPanel::Fields(FieldVisitor& v) {
    v("_player", _player);
    v("_duration", _duration);
    v("_maxScale", _maxScale);
}

void MoneyPanel::Awake() {
    GetWorld().Store().SetInt(LevelMoneyKey, 0);
    _sum = 0;
    // The first label below the panel, not one on the panel's own object.
    for (Transform* child : GetTransform().Children()) {
        if (TextLabel* label = child->GetObject().GetComponentInChildren<TextLabel>(true)) {
            _text = label;
            break;
        }
    }
}

void MoneyPanel::Start() {
    // Taken before a pulse can run, because Count scales up from this size and returns to it.
    _startScale = GetTransform().LocalScale();
    _currentValue = Money().Value();
    Show(_currentValue);
    _started = true;
    Listen();
}

void MoneyPanel::OnEnable() {
    // The first subscription waits for Start, when the bootstrapper has installed the money.
    if (_started) {
        Listen();
    }
}

void MoneyPanel::OnDisable() {
    _valueChanged = {};
}

void MoneyPanel::Listen() {
    _valueChanged = Money().ValueChanged().Connect(this, &MoneyPanel::OnValueChanged);
}

IPlayerMoney& MoneyPanel::Money() const {
    IPlayerMoney* money = _player ? _player->Money() : nullptr;
    if (money == nullptr) {
        throw std::logic_error(ErrorText(": its _player has no money installed"));
    }
    return *money;
}

void MoneyPanel::OnValueChanged(int value) {
    const int change = value - _currentValue;
    _sum += change;
    GetWorld().Store().SetInt(LevelMoneyKey, _sum);
    // Count divides by the size of the change, so a zero change must not reach it.
    if (change != 0) {
        StartRoutine(Count(change));
    }
}

Routine MoneyPanel::Count(int change) {
    // With the default 0.5 s, a change from 100 to 125 gives 0.02 s per step, and the label passes
    // 110 and 120 before 125.
    const float stepTime = _duration / static_cast<float>(std::abs(change));
    const float half = stepTime * 0.5f;
    float position = static_cast<float>(_currentValue);
    while (_currentValue != Money().Value()) {
        // Read afresh on each pass, so a balance that moves while the count waits is followed. The
        // step takes the sign of the gap, so spending counts downwards.
        const float target = static_cast<float>(Money().Value());
        const float gap = target - position;
        position =
            std::abs(gap) <= CountStep ? target : position + std::copysign(float(CountStep), gap);
        _currentValue = static_cast<int>(std::lround(position));
        Show(_currentValue);
        Tweens::Scale(*this, GetTransform(), _startScale * _maxScale, half);
        co_await WaitSeconds(half);
        Tweens::Scale(*this, GetTransform(), _startScale, half);
        co_await WaitSeconds(half);
    }
}

void MoneyPanel::Show(int value) {
    if (TextLabel* label = _text.Get()) {
        label->SetText(std::to_string(value));
    }
}

}  // namespace mr
