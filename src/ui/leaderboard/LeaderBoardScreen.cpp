/*
 * SetScore fixes the two ends of the climb, Start fills the rows from the stored rank, and Update
 * releases the frozen animation once the wait is over. From then on each SetNextValue lifts the
 * player one rank, shifts the bots down a row and halves the speed near the goal. When the bot
 * directly above has more points than the target, the climb stops and its total and rank are
 * stored.
 */
#include "ui/leaderboard/LeaderBoardScreen.h"

#include <stdexcept>
#include <string>

#include "frame/level/Level.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/storage/StoredValues.h"
#include "platform/ui/Button.h"
#include "ui/leaderboard/BotNames.h"
#include "ui/leaderboard/TopPosition.h"

namespace mr {

MR_REGISTER_COMPONENT(LeaderBoardScreen);

namespace {
// Rows 0 to 2 stand above the player and 3 to 5 below. They are addressed by literal index, so
// changing this number alone alters only the error text.
constexpr size_t BotRows = 6;
}  // namespace

void LeaderBoardScreen::Fields(FieldVisitor& v) {
    v("_botTopPositions", _botTopPositions);
    v("_topPositionPlayer", _topPositionPlayer);
    v("_nextLevelButton", _nextLevelButton);
    v("_timeToStart", _timeToStart);
    v("_enableButtonDelay", _enableButtonDelay);
}

void LeaderBoardScreen::Operations(OperationTable& table) {
    table.Add("SetNextValue", [this] { SetNextValue(); });
    table.Add("SetNextLevel", [this] { SetNextLevel(); });
}

void LeaderBoardScreen::Awake() {
    UIScreenState::Awake();
    _animator = GetComponent<Animator>();
}

Level& LeaderBoardScreen::RequiredLevel() {
    if (_level.Get() == nullptr) {
        _level = GetWorld().FindFirstActive<Level>();
    }
    Level* level = _level.Get();
    if (level == nullptr || level->LevelData() == nullptr) {
        throw std::logic_error(ErrorText(" needs an initialised Level in the scene"));
    }
    return *level;
}

TopPosition& LeaderBoardScreen::Bot(size_t index) const {
    TopPosition* row = index < _botTopPositions.size() ? _botTopPositions[index].Get() : nullptr;
    if (row == nullptr) {
        throw std::logic_error(ErrorText(" needs ") + std::to_string(BotRows) +
                               " _botTopPositions, row " + std::to_string(index) + " is missing");
    }
    return *row;
}

TopPosition& LeaderBoardScreen::PlayerRow() const {
    TopPosition* row = _topPositionPlayer.Get();
    if (row == nullptr) {
        throw std::logic_error(ErrorText(" needs its _topPositionPlayer"));
    }
    return *row;
}

void LeaderBoardScreen::SetScore(int score) {
    // Resolved first, so a missing Level throws before either score changes.
    Level& level = RequiredLevel();
    const int stored = ReadOwnedInt(GetWorld().Store(), SAVED_SCORE, 0, 0, MaxStoredCount);
    _targetScore = stored + score;
    _currentScore = stored;
    level.SaveNextLevel();
}

void LeaderBoardScreen::SetNextLevel() {
    RequiredLevel().StartNextLevel();
}

void LeaderBoardScreen::Show() {
    _isStartSpin = !_stopped;
    UIScreenState::Show();
}

void LeaderBoardScreen::SetClimbSpeed(float speed) {
    if (Animator* animator = _animator.Get()) {
        animator->SetSpeed(speed);
    }
}

void LeaderBoardScreen::Start() {
    TopPosition& player = PlayerRow();
    player.SetValue(PlayerName, _targetScore);
    _botNames = GetComponent<BotNames>();
    // Speed zero holds the climb animation, and with it the calls to SetNextValue, until Update
    // releases it.
    SetClimbSpeed(0.0f);
    // The rank falls as the player climbs and may pass below 1 after many levels.
    const int storedPosition =
        ReadOwnedInt(GetWorld().Store(), SAVED_NUMVER_POSITION, 0, -MaxStoredCount, MaxStoredCount);
    // The player resumes at the stored rank only with both a rank and points; otherwise the board
    // opens with 0 points at rank 5000.
    if (storedPosition != 0 && _currentScore != 0) {
        player.SetValue(PlayerName, _currentScore, storedPosition);
    } else {
        player.SetValue(PlayerName, 0, _totalPositions);
    }
    PlaceBots();
}

void LeaderBoardScreen::PlaceBots() {
    BotNames* names = _botNames.Get();
    auto name = [names]() { return names != nullptr ? names->GetName() : std::string(); };
    const int s = _currentScore;
    const int p = PlayerRow().NumberPosition();
    // Built outward from the player, as each further score comes from its neighbour's: 100 points
    // at rank 4000 put 102, 103 and 104 at ranks 3999, 3998 and 3997.
    Bot(2).SetValue(name(), s + 2, p - 1);
    Bot(1).SetValue(name(), Bot(2).Score() + 1, p - 2);
    Bot(0).SetValue(name(), Bot(1).Score() + 1, p - 3);
    if (s <= 0) {
        Bot(3).SetValue(name(), 0, p + 1);
        Bot(4).SetValue(name(), 0, p + 2);
        Bot(5).SetValue(name(), 0, p + 3);
    } else {
        Bot(3).SetValue(name(), s - GetWorld().GetRandom().Range(3, 5), p + 1);
        Bot(4).SetValue(name(), Bot(3).Score() - 1, p + 2);
        Bot(5).SetValue(name(), Bot(4).Score() - 1, p + 3);
    }
}

void LeaderBoardScreen::Update() {
    if (!_isStartSpin) {
        return;
    }
    _currentTime += GetWorld().GetTime().DeltaTime();
    if (_currentTime >= _timeToStart) {
        SetClimbSpeed(ClimbSpeed);
        // Cleared so that the next Show waits the full delay again.
        _currentTime = 0.0f;
        _isStartSpin = false;
    }
}

void LeaderBoardScreen::SetNextValue() {
    if (_stopped) {
        return;
    }
    BotNames* names = _botNames.Get();
    const std::string name = names != nullptr ? names->GetName() : std::string();
    TopPosition& player = PlayerRow();
    // The first step already shows the full target; from here on only the rank and the bots
    // change.
    player.SetValue(PlayerName, _targetScore, player.NumberPosition() - 1);
    const int p = player.NumberPosition();

    // Filled from the bottom up, so each row is read before it is overwritten and the last bot
    // drops out. Going from rank 4000 to 3999, the bot that stood just above at 3999 moves to the
    // row just below at 4000.
    Bot(5).SetValue(Bot(4).NameText(), Bot(4).Score(), p + 3);
    Bot(4).SetValue(Bot(3).NameText(), Bot(3).Score(), p + 2);
    Bot(3).SetValue(Bot(2).NameText(), Bot(2).Score(), p + 1);
    Bot(2).SetValue(Bot(1).NameText(), Bot(1).Score(), p - 1);
    Bot(1).SetValue(Bot(0).NameText(), Bot(0).Score(), p - 2);
    Bot(0).SetValue(name, Bot(0).Score() + GetWorld().GetRandom().Range(5, 7), p - 3);

    // Holds on every step this close, so the speed keeps halving: target 145 with 116 above leaves
    // 29, and 90 becomes 45, then 22.5.
    if (_targetScore - Bot(2).Score() < SlowDownDistance) {
        if (Animator* animator = _animator.Get()) {
            animator->SetSpeed(animator->Speed() / 2.0f);
        }
    }
    // The bot above must be strictly ahead; on a tie the climb goes on and the next step passes
    // it.
    if (Bot(2).Score() > _targetScore) {
        SetClimbSpeed(0.0f);
        _stopped = true;
        GetWorld().Store().SetInt(SAVED_SCORE, _targetScore);
        GetWorld().Store().SetInt(SAVED_NUMVER_POSITION, p);
        ClimbStopped.Raise(_targetScore, p);
    }
    Stepped.Raise();
}

}  // namespace mr
