#pragma once

#include "platform/core/ObjectRef.h"
#include "ui/screens/InterstitialShowingScreen.h"
#include "ui/statemachine/IState.h"

namespace mr {

class LeaderBoardScreen;
class MoneyMultiplierScreen;
class MonsterUnlock;
class MonsterUnlockScreen;

// The won level's panel. Entered with the level's score: it asks for an interstitial, shows
// itself at once, hands the score to the leaderboard (which advances and saves the level
// record) and moves straight on to the monster-unlock screen when a monster waits to be
// unlocked, otherwise to the reward multiplier. Exiting it leaves the panel visible under the
// screens that follow; an interstitial closing later shows it again without changing the
// active screen.
class VictoryMenuScreenState final : public InterstitialShowingScreen, public IParameterState<int> {
    MR_COMPONENT(VictoryMenuScreenState)

public:
    // Stores the monster unlock and hands it to the monster-unlock screen (set in the scene, or
    // the level UI's one).
    void Initialize(MonsterUnlock& monsterUnlock);

    using InterstitialShowingScreen::Enter;
    // Throws std::logic_error naming the object when a screen reference, the monster unlock or
    // the state machine is missing.
    void Enter(int score) override;
    void Exit() override {}

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<MonsterUnlockScreen> _monsterUnlockScreen;
    ObjectRef<MoneyMultiplierScreen> _moneyMultiplierScreen;
    ObjectRef<LeaderBoardScreen> _leaderBoardScreen;
    ObjectRef<MonsterUnlock> _monsterUnlock;
};

}  // namespace mr
