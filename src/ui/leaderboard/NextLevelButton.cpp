/*
 * A press goes on to the leaderboard, which starts the next level; the board is the one set in the
 * scene or else one found among the parents.
 */
#include "ui/leaderboard/NextLevelButton.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/leaderboard/LeaderBoardScreen.h"

namespace mr {

MR_REGISTER_COMPONENT(NextLevelButton);

void NextLevelButton::Fields(FieldVisitor& v) {
    v("_leaderBoardScreen", _leaderBoardScreen);
}

void NextLevelButton::Action() {
    if (_leaderBoardScreen.Get() == nullptr) {
        // The result is kept, so later presses search again only while the reference is empty.
        _leaderBoardScreen = GetComponentInParent<LeaderBoardScreen>();
    }
    LeaderBoardScreen* board = _leaderBoardScreen.Get();
    if (board == nullptr) {
        throw std::logic_error(ErrorText(" finds no LeaderBoardScreen"));
    }
    board->SetNextLevel();
}

}  // namespace mr
