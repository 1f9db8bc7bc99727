/*
 * Links the finisher's events to the screens and the level. Entering the trigger switches the UI
 * to the boss fight state, and a finished fight goes to the level as a win and then out through
 * Completed. Subscriptions last from OnEnable to OnDisable, while the level is looked up once in
 * Start.
 */
#include "finisher/Finisher.h"

#include <stdexcept>

#include "finisher/FightFinisher.h"
#include "finisher/FightFinisherTrigger.h"
#include "frame/level/Level.h"
#include "frame/services/Services.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/screens/BossFightScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(Finisher);

void Finisher::Fields(FieldVisitor& v) {
    v("_fightFinisher", _fightFinisher);
    v("_fightFinisherTrigger", _fightFinisherTrigger);
}

void Finisher::Awake() {
    Require(_fightFinisher, "_fightFinisher");
    Require(_fightFinisherTrigger, "_fightFinisherTrigger");
}

void Finisher::OnEnable() {
    if (FightFinisher* fight = _fightFinisher.Get()) {
        _subscriptions += fight->Completed.Connect(this, &Finisher::OnCompleted);
    }
    if (FightFinisherTrigger* trigger = _fightFinisherTrigger.Get()) {
        _subscriptions += trigger->Triggered.Connect(this, &Finisher::OnTriggered);
    }
}

void Finisher::OnDisable() {
    _subscriptions.Clear();
}

void Finisher::Start() {
    // The result may be null; OnCompleted then skips TryLevelWon but still raises Completed.
    _level = GetWorld().FindFirstActive<Level>();
}

void Finisher::OnTriggered() {
    // A null state machine only skips the screen change; the trigger's own sequence does not
    // depend on it.
    if (std::shared_ptr<GameUIStateMachine> ui =
            Services::Container().Single<GameUIStateMachine>()) {
        ui->EnterState<BossFightScreenState>();
    }
}

void Finisher::OnCompleted(int score) {
    // Listeners of the level's LevelWon see the win before the level end handler does.
    if (Level* level = _level.Get()) {
        level->TryLevelWon();
    }
    Completed.Raise(score);
}

}  // namespace mr
