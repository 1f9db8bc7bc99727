#pragma once

#include "platform/core/ObjectRef.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class LeaderBoardScreen;

// The leaderboard's way on: starts the next level (the level record was advanced when the
// board got the score). Needs no wiring at level start, as the board's object wakes only when
// it is first shown. Its board is `_leaderBoardScreen`, or the nearest one above it.
class NextLevelButton final : public ActionButton {
    MR_COMPONENT(NextLevelButton)

public:
    // Throws std::logic_error naming the object when it finds no leaderboard.
    void Action() override;

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<LeaderBoardScreen> _leaderBoardScreen;
};

}  // namespace mr
