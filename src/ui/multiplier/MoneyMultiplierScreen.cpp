/*
 * Runs the reward screen: Show checks its pieces, wakes the bonus, then starts the counter, the
 * arrow and the reward label, and listens for the button's reward. A granted reward is paid from
 * the label's current amount, announced through RewardPaid and followed by the next level. The
 * subscription lives from Show to the first paid reward or to Exit, whichever comes first.
 */
#include "ui/multiplier/MoneyMultiplierScreen.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "ui/buttons/RewardButton.h"
#include "ui/leaderboard/LeaderBoardScreen.h"
#include "ui/multiplier/Arrow.h"
#include "ui/multiplier/MoneyCounterView.h"
#include "ui/multiplier/MoneyUpgradeMultiplier.h"
#include "ui/multiplier/RewardText.h"
#include "ui/statemachine/ScreenLookup.h"

namespace mr {

MR_REGISTER_COMPONENT(MoneyMultiplierScreen);

void MoneyMultiplierScreen::Fields(FieldVisitor& v) {
    v("_leaderBoardScreen", _leaderBoardScreen);
    v("_rewardButton", _rewardButton);
    v("_arrow", _arrow);
    v("_rewardText", _rewardText);
    v("_moneyCounterView", _moneyCounterView);
    v("_moneyUpgradeMultiplier", _moneyUpgradeMultiplier);
}

void MoneyMultiplierScreen::Awake() {
    UIScreenState::Awake();
    _player = GetWorld().FindFirstActive<Player>();
}

void MoneyMultiplierScreen::Show() {
    Player* player = _player.Get();
    if (player == nullptr) {
        // Shown before its creation notice (its object was inactive until now). The scene's
        // one player counts even while its runner object sleeps.
        _player = player = GetWorld().FindFirstActive<Player>();
        for (Player* any : GetWorld().FindAll<Player>(true)) {
            // Keeps the first player found; later ones are passed over.
            if (player == nullptr) {
                _player = player = any;
            }
        }
    }
    Arrow* arrow = _arrow.Get();
    RewardText* rewardText = _rewardText.Get();
    MoneyCounterView* counter = _moneyCounterView.Get();
    RewardButton* button = _rewardButton.Get();
    // Checked before the base Show, so a throw leaves the screen not yet shown and nothing
    // started. The bonus element and the leaderboard are not checked, as the screen works without
    // them.
    if (player == nullptr || player->Money() == nullptr || arrow == nullptr ||
        rewardText == nullptr || counter == nullptr || button == nullptr) {
        throw std::logic_error(
            ErrorText(" needs an initialised Player, _arrow, _rewardText, "
                      "_moneyCounterView and _rewardButton"));
    }
    UIScreenState::Show();
    // The bonus element's object sleeps until the first show, so it pays once a level and
    // only after the upgrades panel has handed it the money upgrade.
    if (MoneyUpgradeMultiplier* bonus = _moneyUpgradeMultiplier.Get()) {
        bonus->GetObject().SetActive(true);
    }
    // The bonus woken above pays through this counter after its delays, so the counter needs its
    // money now.
    counter->Display(player->MoneyShared());
    arrow->Run();
    rewardText->Enable(*player, *arrow);
    _rewardGranted = button->RewardGranted.Connect(this, &MoneyMultiplierScreen::OnRewardGranted);
}

void MoneyMultiplierScreen::Exit() {
    if (Arrow* arrow = _arrow.Get()) {
        // Comes before the base Exit, because Arrow::Stop starts holding the angle only while the
        // arrow's object is active.
        arrow->Stop();
    }
    _rewardGranted.Reset();
    UIScreenState::Exit();
}

void MoneyMultiplierScreen::OnRewardGranted() {
    RewardText* rewardText = _rewardText.Get();
    Player* player = _player.Get();
    IPlayerMoney* money = player != nullptr ? player->Money() : nullptr;
    // Returns with the subscription kept, so a later grant can still pay.
    if (rewardText == nullptr || money == nullptr) {
        return;
    }
    // Dropped before paying, so a second grant during the same visit pays nothing.
    _rewardGranted.Reset();
    // Read before Add, since the payment itself would raise the earnings the amount is computed
    // from. Earnings of 100 in a sector with multiplier 2 give 200, added on top of the 100.
    const int amount = rewardText->GetMoney();
    money->Add(amount);
    RewardPaid.Raise(amount, rewardText->Factor());
    // Comes last, so listeners of RewardPaid run before the level changes.
    if (LeaderBoardScreen* leaderBoard = ScreenOrUIScreen(_leaderBoardScreen, UIStateMachine())) {
        leaderBoard->SetNextLevel();
    }
}

}  // namespace mr
