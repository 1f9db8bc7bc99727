#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Button;
class TextLabel;

// Counts a reward up on the screen: `SetValue(health, factor)` shows both and makes the target
// (int)health x (int)factor; every physics step for `_totalTime` seconds the shown reward
// grows by the target per second and the button's object is shown. Afterwards nothing
// changes any more.
class RewardDisplay : public Component {
    MR_COMPONENT(RewardDisplay)

public:
    void SetValue(float health, float factor);

    int TargetValue() const { return _targetValue; }
    float Reward() const { return _reward; }

    void Fields(FieldVisitor& v) override;

protected:
    void FixedUpdate() override;

private:
    ObjectRef<TextLabel> _scoreText;
    ObjectRef<TextLabel> _factorText;
    ObjectRef<TextLabel> _rewardText;
    ObjectRef<Button> _button;
    float _totalTime = 1.0f;
    float _currentTime = 0.0f;
    float _reward = 0.0f;
    int _targetValue = 0;
};

}  // namespace mr
