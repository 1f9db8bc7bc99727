/*
 * Presents one pending monster and turns the granted reward into its unlock. Initialize supplies
 * the MonsterUnlock; Show reads the pending monster from it, fills the name, the model copy and
 * the flat portrait, and connects to the reward button. The button's event leads to
 * OnRewardGranted, which asks for the pending monster again, unlocks it and enters the multiplier
 * screen. The subscription is held from Show to Hide.
 */
#include "ui/screens/MonsterUnlockScreen.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "finisher/MonsterUnlock.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonsterView.h"
#include "ui/buttons/RewardButton.h"
#include "ui/multiplier/MoneyMultiplierScreen.h"
#include "ui/screens/MonsterPortrait.h"
#include "ui/statemachine/GameUIStateMachine.h"
#include "ui/statemachine/ScreenLookup.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterUnlockScreen);

namespace {
// Walks depth first through the transform children, so parts nested at any depth get the layer
// too.
void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (Transform* child : object.GetTransform().Children()) {
        SetLayerRecursively(child->GetObject(), layer);
    }
}
}  // namespace

void MonsterUnlockScreen::Fields(FieldVisitor& v) {
    v("_moneyMultiplierScreen", _moneyMultiplierScreen);
    v("_rewardButton", _rewardButton);
    v("_monsterName", _monsterName);
    v("_unlockMonsterRenderCanvas", _unlockMonsterRenderCanvas);
    v("_unlockMonsterSpawnRoot", _unlockMonsterSpawnRoot);
    v("_modelRenderLayer", _modelRenderLayer);
}

void MonsterUnlockScreen::Initialize(MonsterUnlock& monsterUnlock) {
    _monsterUnlock = &monsterUnlock;
}

void MonsterUnlockScreen::Show() {
    MonsterUnlock* unlock = _monsterUnlock.Get();
    Monster* monster = unlock != nullptr ? unlock->UnlockingMonster() : nullptr;
    // A missing Initialize and the lack of a pending monster both end here, before anything on the
    // screen has changed.
    if (monster == nullptr) {
        throw std::logic_error(ErrorText(": there is no monster to unlock"));
    }
    const MonsterView* view = monster->View.get();
    if (TextLabel* name = _monsterName.Get()) {
        name->SetText(monster->DisplayName());
    }
    SceneObject* root = _unlockMonsterSpawnRoot.Get();
    if (root != nullptr && view != nullptr && view->MonsterModel) {
        SceneObject* copy = GetWorld().Instantiate(*view->MonsterModel, root);
        SetLayerRecursively(*copy, _modelRenderLayer);
    }
    SetMonsterRendererCanvasActive(true);
    // The window cannot show the model inside the UI: a flat picture of it stands in.
    if (view != nullptr) {
        // The argument true lets the search find a portrait on an inactive object as well.
        if (MonsterPortrait* portrait = GetObject().GetComponentInChildren<MonsterPortrait>(true)) {
            portrait->Show(*view);
        }
    }
    if (RewardButton* button = _rewardButton.Get()) {
        // Connected before the base class shows the screen, so the handler is in place by then.
        // Without a button the screen still shows, but nothing calls OnRewardGranted from here.
        _rewardGranted = button->RewardGranted.Connect(this, &MonsterUnlockScreen::OnRewardGranted);
    }
    UIScreenState::Show();
}

void MonsterUnlockScreen::Hide() {
    UIScreenState::Hide();
    _rewardGranted.Reset();
    SetMonsterRendererCanvasActive(false);
}

void MonsterUnlockScreen::OnRewardGranted() {
    MonsterUnlock* unlock = _monsterUnlock.Get();
    Monster* monster = unlock != nullptr ? unlock->UnlockingMonster() : nullptr;
    // A reward that arrives with nothing pending is ignored, while Show treats the same state as
    // an error.
    if (monster == nullptr) {
        return;
    }
    // The unlock precedes the event, so listeners hear of a finished unlock. Both calls use the
    // pointer taken above, so the event names the same monster whatever UnlockingMonster() returns
    // afterwards.
    unlock->Unlock(monster);
    MonsterUnlocked.Raise(*monster);
    std::shared_ptr<GameUIStateMachine> machine = UIStateMachine();
    MoneyMultiplierScreen* next = ScreenOrUIScreen(_moneyMultiplierScreen, machine);
    // The monster is already unlocked and announced at this point; a throw here stops only the
    // change of screen.
    if (machine == nullptr || next == nullptr) {
        throw std::logic_error(
            ErrorText(" needs its _moneyMultiplierScreen and the state machine"));
    }
    machine->EnterState(*next);
    SetMonsterRendererCanvasActive(false);
}

void MonsterUnlockScreen::SetMonsterRendererCanvasActive(bool value) {
    if (Canvas* canvas = _unlockMonsterRenderCanvas.Get()) {
        canvas->GetObject().SetActive(value);
    }
}

}  // namespace mr
