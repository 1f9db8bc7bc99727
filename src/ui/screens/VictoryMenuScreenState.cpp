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

namespace mr {

MR_REGISTER_COMPONENT(VictoryMenuScreenState);

void VictoryMenuScreenState::Fields(FieldVisitor& v) {
    v("_monsterUnlockScreen", _monsterUnlockScreen);
    v("_moneyMultiplierScreen", _moneyMultiplierScreen);
    v("_leaderBoardScreen", _leaderBoardScreen);
}

void VictoryMenuScreenState::Initialize(MonsterUnlock& monsterUnlock) {
    _monsterUnlock = &monsterUnlock;
    MonsterUnlockScreen* unlockScreen = _monsterUnlockScreen.Get();
    if (unlockScreen == nullptr) {
        throw std::logic_error("VictoryMenuScreenState on \"" + GetObject().Path() +
                               "\" needs its _monsterUnlockScreen");
    }
    unlockScreen->Initialize(monsterUnlock);
}

void VictoryMenuScreenState::Enter(int score) {
    LeaderBoardScreen* leaderBoard = _leaderBoardScreen.Get();
    MoneyMultiplierScreen* multiplier = _moneyMultiplierScreen.Get();
    MonsterUnlockScreen* unlockScreen = _monsterUnlockScreen.Get();
    MonsterUnlock* unlock = _monsterUnlock.Get();
    std::shared_ptr<GameUIStateMachine> machine = UIStateMachine();
    if (leaderBoard == nullptr || multiplier == nullptr || unlockScreen == nullptr ||
        unlock == nullptr || machine == nullptr) {
        throw std::logic_error("VictoryMenuScreenState on \"" + GetObject().Path() +
                               "\" needs its three screens, Initialize and the state machine");
    }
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
