#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class TextLabel;

// One row of the leaderboard: a name, a score and a rank, each in its own label.
class TopPosition final : public Component {
    MR_COMPONENT(TopPosition)

public:
    // Stores score and rank; the labels show the name, the score and the rank in decimal.
    void SetValue(const std::string& name, int score, int position);
    // Stores the score; the labels show the name and the score; the rank is not touched.
    void SetValue(const std::string& name, int score);

    TextLabel* Name() const;
    TextLabel* ScoreText() const;
    // The name the row shows (empty without a name label).
    std::string NameText() const;
    int NumberPosition() const { return _numberPosition; }
    int Score() const { return _score; }
    bool IsMove() const { return _isMove; }

    void Fields(FieldVisitor& v) override;

protected:
    // Shows the stored score.
    void Start() override;

private:
    ObjectRef<TextLabel> _name;
    ObjectRef<TextLabel> _scoreText;
    ObjectRef<TextLabel> _positionText;
    int _numberPosition = 0;
    int _score = 0;
    bool _isMove = false;
};

}  // namespace mr
