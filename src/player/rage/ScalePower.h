#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;
class Player;
class TextLabel;

// A tap counter that shows a growing multiplier label while it is visible: every tap adds
// `_step` (one decimal, at most 10) and plays the "Tap" trigger. It hides itself once it has
// been visible for `_timeToHide` seconds in all; the time is never reset, so shown again later
// it hides on its next frame.
class ScalePower : public Component {
    MR_COMPONENT(ScalePower)

public:
    static constexpr std::string_view TAP = "Tap";
    static constexpr float MaxTapValue = 10.0f;

    void Show();
    void Hide();
    float GetCurrentValue() const { return _tapValue; }
    // The taps after the first one.
    float GetCurrentCountTap() const { return _countTap > 0.0f ? _countTap - 1.0f : _countTap; }

    // "x" followed by the multiplier in its shortest decimal form ("x1.1", "x10").
    static std::string FactorText(float value);

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Tap();

    float _step = 0.1f;
    ObjectRef<TextLabel> _factor;
    float _timeToHide = 3.0f;
    ObjectRef<Player> _player;
    float _tapValue = 1.0f;
    float _countTap = 0.0f;
    float _currentTime = 0.0f;
    ObjectRef<Animator> _animator;
    bool _isClick = true;
};

}  // namespace mr
