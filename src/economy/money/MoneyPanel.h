#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

class IPlayerMoney;
class Player;
class Routine;
class TextLabel;

// The in-run money counter: shows the player's balance and, on every change, counts towards
// the new balance in steps of at most 10 with one scale pulse per step. Also keeps the net of
// the changes it has seen in this level under "LevelMoney" (written only; nothing reads it).
// Listens to the player's money while enabled; the money must be installed on the player
// (by the bootstrapper) before the panel's first frame.
class MoneyPanel : public Component {
    MR_COMPONENT(MoneyPanel)

public:
    static constexpr const char* LevelMoneyKey = "LevelMoney";
    static constexpr int CountStep = 10;

    // The net of the changes seen in this level, measured against the value shown at the
    // time of each change.
    int Sum() const { return _sum; }
    // The balance the label shows now.
    int CurrentValue() const { return _currentValue; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void OnValueChanged(int value);
    // One count towards the live balance; several may run at once.
    Routine Count(int change);
    // Throws std::logic_error when the player or its money is missing.
    IPlayerMoney& Money() const;
    void Show(int value);

    ObjectRef<Player> _player;
    float _duration = 0.5f;
    float _maxScale = 1.2f;
    ObjectRef<TextLabel> _text;
    int _currentValue = 0;
    int _sum = 0;
    Vec3 _startScale{1.0f};
    bool _started = false;
    Subscription _valueChanged;
};

}  // namespace mr
