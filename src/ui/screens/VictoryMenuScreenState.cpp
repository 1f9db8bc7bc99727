#include "ui/screens/VictoryMenuScreenState.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "finisher/MonsterUnlock.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/leaderboard/LeaderBoardScreen.h"
#include "ui/multiplier/MoneyMultiplierScreen.h"
#include "ui/screens/MonsterUnlockScreen.h"
#include "ui/statemachine/GameUIStateMachine.h"
#include "ui/statemachine/ScreenLookup.h"

namespace mr {

MR_REGISTER_COMPONENT(VictoryMenuScreenState);

void VictoryMenuScreenState::Fields(FieldVisitor& v) {
    v("_monsterUnlockScreen", _monsterUnlockScreen);
    v("_moneyMultiplierScreen", _moneyMultiplierScreen);
    v("_leaderBoardScreen", _leaderBoardScreen);
}

void VictoryMenuScreenState::Initialize(MonsterUnlock& monsterUnlock) {
    _monsterUnlock = &monsterUnlock;
    // A level UI without an unlock screen fails loudly when a won level needs it, not here:
    // the rest of the level's set-up must not stop over it.
    if (MonsterUnlockScreen* unlockScreen =
            ScreenOrUIScreen(_monsterUnlockScreen, UIStateMachine())) {
        unlockScreen->Initialize(monsterUnlock);
    }
}

void VictoryMenuScreenState::Enter(int score) {
    std::shared_ptr<GameUIStateMachine> machine = UIStateMachine();
    LeaderBoardScreen* leaderBoard = ScreenOrUIScreen(_leaderBoardScreen, machine);
    MoneyMultiplierScreen* multiplier = ScreenOrUIScreen(_moneyMultiplierScreen, machine);
    MonsterUnlockScreen* unlockScreen = ScreenOrUIScreen(_monsterUnlockScreen, machine);
    MonsterUnlock* unlock = _monsterUnlock.Get();
    if (leaderBoard == nullptr || multiplier == nullptr || unlockScreen == nullptr ||
        unlock == nullptr || machine == nullptr) {
        throw std::logic_error(
            ErrorText(" needs its three screens, Initialize and the state machine"));
    }
    unlockScreen->Initialize(*unlock);  // the same object; also when it was found only now
    InterstitialShowingScreen::Enter();
    Show();
    leaderBoard->SetScore(score);
    if (unlock->UnlockingMonster() != nullptr) {
        machine->EnterState(*unlockScreen);
    } else {
        machine->EnterState(*multiplier);
    }
}

}  // namespace mr
