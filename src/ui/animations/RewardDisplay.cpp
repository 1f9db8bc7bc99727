/*
 * Shows the two inputs of a reward and counts their product up in physics steps. SetValue sets the
 * target, which is 0 until then, and FixedUpdate adds to the running sum until the time is used
 * up.
 */
#include "ui/animations/RewardDisplay.h"

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(RewardDisplay);

void RewardDisplay::Fields(FieldVisitor& v) {
    v("_scoreText", _scoreText);
    v("_factorText", _factorText);
    v("_rewardText", _rewardText);
    v("_button", _button);
    v("_totalTime", _totalTime);
}

void RewardDisplay::SetValue(float health, float factor) {
    // Each truncated toward zero before the product.
    _targetValue = static_cast<int>(health) * static_cast<int>(factor);
    if (TextLabel* score = _scoreText.Get()) {
        score->SetText(fmt::format("{}", health));
    }
    if (TextLabel* factorText = _factorText.Get()) {
        factorText->SetText(fmt::format("{}", factor));
    }
}

void RewardDisplay::FixedUpdate() {
    const float step = GetWorld().GetTime().FixedDeltaTime();
    _currentTime += step;
    if (_currentTime >= _totalTime) {
        return;
    }
    // The sum keeps its fractions and only the text is truncated. With target 24 and a step of
    // 0.02 it grows by 0.48, showing 0, 0, 1.
    _reward += static_cast<float>(_targetValue) * step;
    if (TextLabel* reward = _rewardText.Get()) {
        reward->SetText(std::to_string(static_cast<int>(_reward)));
    }
    if (Button* button = _button.Get()) {
        button->GetObject().SetActive(true);
    }
}

}  // namespace mr
