/*
 * Fills a leaderboard row's labels and keeps its score and rank as fields that are also set from
 * the scene. Each label is optional: without it the number is still stored and only the text is
 * skipped. The name has no field of its own, so NameText reads it back from the label.
 */
#include "ui/leaderboard/TopPosition.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/TextLabel.h"

namespace mr {

MR_REGISTER_COMPONENT(TopPosition);

void TopPosition::Fields(FieldVisitor& v) {
    v("_name", _name);
    v("_scoreText", _scoreText);
    v("_positionText", _positionText);
    v("_numberPosition", _numberPosition);
    v("_score", _score);
}

TextLabel* TopPosition::Name() const {
    return _name.Get();
}

TextLabel* TopPosition::ScoreText() const {
    return _scoreText.Get();
}

std::string TopPosition::NameText() const {
    const TextLabel* name = _name.Get();
    return name != nullptr ? name->Text() : std::string();
}

void TopPosition::SetValue(const std::string& name, int score, int position) {
    SetValue(name, score);
    _numberPosition = position;
    if (TextLabel* label = _positionText.Get()) {
        label->SetText(std::to_string(position));
    }
}

void TopPosition::SetValue(const std::string& name, int score) {
    _score = score;
    if (TextLabel* label = _name.Get()) {
        label->SetText(name);
    }
    if (TextLabel* label = _scoreText.Get()) {
        label->SetText(std::to_string(score));
    }
}

// A score set in the scene thus shows without a SetValue call. After an earlier SetValue it writes
// the same text again.
void TopPosition::Start() {
    if (TextLabel* label = _scoreText.Get()) {
        label->SetText(std::to_string(_score));
    }
}

}  // namespace mr
