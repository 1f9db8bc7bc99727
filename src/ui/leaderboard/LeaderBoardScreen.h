#pragma once

#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "ui/statemachine/UIScreenState.h"

namespace mr {

class Animator;
class BotNames;
class Button;
class Level;
class TopPosition;

// The board shown after a won level: the player climbs past made-up players, one rank per
// cycle of the climb animation, from the previous total score to the total with this level's
// score, slowing down near the end. Total and rank are kept in the store ("Score",
// "NumberPosition"), so the climb goes on from level to level; they change only when a climb
// stops. Receiving the score also advances and saves the level record; `SetNextLevel` starts
// the next level.
//
// Its object stays inactive until the board is first shown, so its set-up (before its first
// frame) comes after `SetScore` of the same level.
class LeaderBoardScreen final : public UIScreenState {
    MR_COMPONENT(LeaderBoardScreen)

public:
    static constexpr const char* SAVED_NUMVER_POSITION = "NumberPosition";
    static constexpr const char* SAVED_SCORE = "Score";
    static constexpr const char* PlayerName = "YOU";
    static constexpr float ClimbSpeed = 90.0f;
    // Closer than this to the total, every further step halves the climb's speed.
    static constexpr int SlowDownDistance = 30;

    // Raised when a climb stops and is stored: the total score and the rank.
    Event<int, int> ClimbStopped;
    // Raised after every step of the climb, once the rows show their new values.
    Event<> Stepped;

    // Reads the stored total, aims at it plus `score`, then advances and saves the level
    // record. Throws std::logic_error naming the object without an initialised Level.
    void SetScore(int score);
    // Loads the next level's scene.
    void SetNextLevel();
    // Marks the climb as waiting, then shows the board.
    void Show() override;
    // One step of the climb; called by the climb animation once per cycle.
    void SetNextValue();

    int TargetScore() const { return _targetScore; }
    int CurrentScore() const { return _currentScore; }
    bool Stopped() const { return _stopped; }

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Level& RequiredLevel();
    void PlaceBots();
    TopPosition& Bot(size_t index) const;
    TopPosition& PlayerRow() const;
    void SetClimbSpeed(float speed);

    std::vector<ObjectRef<TopPosition>> _botTopPositions;
    ObjectRef<TopPosition> _topPositionPlayer;
    ObjectRef<Button> _nextLevelButton;
    float _timeToStart = 0.5f;
    float _enableButtonDelay = 0.0f;
    int _totalPositions = 5000;
    float _currentTime = 0.0f;
    int _targetScore = 0;
    int _currentScore = 0;
    bool _isStartSpin = false;
    // Once a climb has stopped, showing the board again does not climb another rank.
    bool _stopped = false;
    ObjectRef<Level> _level;
    ObjectRef<BotNames> _botNames;
    ObjectRef<Animator> _animator;
};

}  // namespace mr
