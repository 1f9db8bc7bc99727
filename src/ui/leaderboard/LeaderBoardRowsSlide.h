#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class LeaderBoardScreen;

// Makes the leaderboard's climb visible as movement: on every step each bot row (which has just
// taken the values of the row above it) jumps up by one row pitch and slides back to its place,
// so the other players seem to move down past the player's row, which stays.
class LeaderBoardRowsSlide final : public Component {
    MR_COMPONENT(LeaderBoardRowsSlide)

public:
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnStepped();

    ObjectRef<LeaderBoardScreen> _leaderBoardScreen;
    std::vector<ObjectRef<SceneObject>> _rows;
    float _pitch = 70.0f;
    float _duration = 0.08f;
    std::vector<float> _restY;
    Subscription _stepped;
};

}  // namespace mr
