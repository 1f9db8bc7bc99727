#pragma once

#include <array>

#include "platform/animation/Gradient.h"
#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"

namespace mr {

class TextLabel;
class Wall;

// The health display above a wall's top block: a label with the wall's health, kept up to date
// from the wall's `ChangeHealthWall`, and a progress from the wall's start colour towards green
// raised by every hit. The evaluated colour tints the label.
class ScoreDisplay : public Component {
    MR_COMPONENT(ScoreDisplay)

public:
    // Follows the wall's health changes (while this display is enabled) and shows the wall's
    // start health.
    void SetWall(Wall& wall, const Color& color);
    // Adds `value` to the progress.
    void SetColor(float value) { _progress += value; }
    float Progress() const { return _progress; }
    Wall* GetWall() const;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnChangeHealthWall(int health);
    // Connected while this display is enabled.
    void ListenToWall(SubscriptionSet& subscriptions);

    ObjectRef<TextLabel> _score;
    float _progress = 0.0f;
    Gradient _gradient;
    Color _endedColor;
    Color _targetColor{0.0f, 1.0f, 0.0f, 1.0f};
    ObjectRef<Wall> _wall;
    std::array<GradientColorKey, 2> _gradientColorKey{};
    std::array<GradientAlphaKey, 2> _gradientAlphaKeys{};
    // The wall given by SetWall, whose health this display follows.
    ObjectRef<Wall> _shownWall;
    EnabledListener _healthChanges{this, &ScoreDisplay::ListenToWall};
};

}  // namespace mr
