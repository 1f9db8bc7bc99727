/*
 * Ties a label to one wall: the text follows the wall's health events, while the tint is read each
 * frame from a two-key gradient at the gathered progress. SetWall has to come before Start,
 * because Start builds the gradient from the colour SetWall stores.
 */
#include "track/walls/ScoreDisplay.h"

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"
#include "track/walls/Wall.h"

namespace mr {

MR_REGISTER_COMPONENT(ScoreDisplay);

void ScoreDisplay::Fields(FieldVisitor& v) {
    v("_score", _score);
    v("_endedColor", _endedColor);
    v("_targetColor", _targetColor);
}

Wall* ScoreDisplay::GetWall() const {
    return _wall.Get();
}

void ScoreDisplay::Awake() {
    _wall = GetComponentInParent<Wall>();
}

// The wall is stored in _shownWall before Reconnect, since ListenToWall reads it from there. The
// label is filled at once because the event only brings later changes.
void ScoreDisplay::SetWall(Wall& wall, const Color& color) {
    _wall = &wall;
    _endedColor = color;
    _shownWall = &wall;
    _healthChanges.Reconnect();
    if (TextLabel* label = _score.Get()) {
        label->SetText(std::to_string(static_cast<int>(wall.Health())));
    }
}

void ScoreDisplay::OnChangeHealthWall(int health) {
    if (TextLabel* label = _score.Get()) {
        label->SetText(std::to_string(health));
    }
}

void ScoreDisplay::ListenToWall(SubscriptionSet& subscriptions) {
    if (Wall* wall = _shownWall.Get()) {
        subscriptions += wall->ChangeHealthWall.Connect(this, &ScoreDisplay::OnChangeHealthWall);
    }
}

void ScoreDisplay::Start() {
    _gradientColorKey = {GradientColorKey{_endedColor, 0.0f}, GradientColorKey{_targetColor, 1.0f}};
    // Both alpha keys sit at time 0, so the later (the target's alpha) holds throughout.
    _gradientAlphaKeys = {GradientAlphaKey{_endedColor.A, 0.0f},
                          GradientAlphaKey{_targetColor.A, 0.0f}};
    _gradient.SetKeys({_gradientColorKey.begin(), _gradientColorKey.end()},
                      {_gradientAlphaKeys.begin(), _gradientAlphaKeys.end()});
}

// Progress is only summed by SetColor; the tint catches up here, so several hits between two
// frames show as one colour step.
void ScoreDisplay::Update() {
    if (TextLabel* label = _score.Get()) {
        label->SetColor(_gradient.Evaluate(_progress));
    }
}

}  // namespace mr
