/*
 * Turns events of the UI screens into trace lines. Enabling subscribes to the matching components
 * found below this object at that moment, and the handlers pass their event's values to Write. The
 * subscriptions share one set, which disabling clears, so a later enabling starts from an empty
 * set and searches again.
 */
#include "ui/screens/ScreensTracer.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "player/monsters/Monster.h"
#include "ui/leaderboard/LeaderBoardScreen.h"
#include "ui/multiplier/MoneyMultiplierScreen.h"
#include "ui/screens/MonsterUnlockScreen.h"
#include "ui/upgrades/UpgradePurchasePresenter.h"
#include "ui/upgrades/UpgradesUI.h"

namespace mr {

MR_REGISTER_COMPONENT(ScreensTracer);

// The writer is looked up for each event rather than kept. Without one, `fill` is not called and
// no line is built. The callers' `fill` refers to their local arguments, so it must not be kept
// beyond the call.
void ScreensTracer::Write(const char* name, const std::function<void(TraceLine&)>& fill) {
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent(name, fill);
    }
}

void ScreensTracer::OnEnable() {
    SceneObject& root = GetObject();
    for (LeaderBoardScreen* board : root.GetComponentsInChildren<LeaderBoardScreen>(true)) {
        _subscriptions += board->ClimbStopped.Connect(this, [this](int score, int position) {
            Write("leaderboard",
                  [&](TraceLine& line) { line.Add("score", score).Add("position", position); });
        });
    }
    for (MoneyMultiplierScreen* screen :
         root.GetComponentsInChildren<MoneyMultiplierScreen>(true)) {
        _subscriptions += screen->RewardPaid.Connect(this, [this](int amount, float factor) {
            Write("reward",
                  [&](TraceLine& line) { line.Add("amount", amount).Add("factor", factor); });
        });
    }
    for (MonsterUnlockScreen* screen : root.GetComponentsInChildren<MonsterUnlockScreen>(true)) {
        _subscriptions += screen->MonsterUnlocked.Connect(this, [this](const Monster& monster) {
            Write("unlock", [&](TraceLine& line) { line.Add("monster", monster.DisplayName()); });
        });
    }
    for (UpgradesUI* panel : root.GetComponentsInChildren<UpgradesUI>(true)) {
        // Shared by both upgrades; a panel without one of the presenters is still traced for the
        // other. The handler keeps `id` as a bare pointer, so it must outlive the subscription, as
        // the string literals passed below do.
        auto follow = [this](UpgradePurchasePresenter* presenter, const char* id) {
            if (presenter == nullptr) {
                return;
            }
            _subscriptions += presenter->Purchased.Connect(this, [this, id](int level, int price) {
                Write("upgrade", [&](TraceLine& line) {
                    line.Add("id", id).Add("level", level).Add("price", price);
                });
            });
        };
        follow(panel->HealthUpgrade(), "health");
        follow(panel->MoneyUpgrade(), "money");
    }
}

void ScreensTracer::OnDisable() {
    _subscriptions.Clear();
}

}  // namespace mr
