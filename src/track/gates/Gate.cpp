/*
 * Gives the player a new monster when it passes. Initialize must first supply a monster and show
 * its view; until then contacts are ignored. A pass then announces itself, changes the player's
 * current monster and finally raises `Entered`, which the gate group uses to hide.
 */
#include "track/gates/Gate.h"

#include <stdexcept>

#include "frame/events/GameplayEvents.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "track/gates/GateView.h"

namespace mr {

MR_REGISTER_COMPONENT(Gate);

void Gate::Fields(FieldVisitor& v) {
    v("_gateView", _gateView);
}

Monster* Gate::GetMonster() const {
    return _monster.Get();
}

void Gate::Initialize(Monster& monster) {
    GateView* view = _gateView.Get();
    // Both conditions are checked before anything is stored, so this refusal leaves an earlier
    // monster in place.
    if (view == nullptr || !monster.View) {
        throw std::logic_error(ErrorText(" needs a _gateView and a monster with a View"));
    }
    _monster = &monster;
    view->Show(*monster.View);
}

void Gate::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    Monster* monster = _monster.Get();
    if (player == nullptr || monster == nullptr) {
        return;
    }
    Monster* current = player->CurrentMonster();
    // A player without a body cannot be changed, so the pass fails before any event goes out.
    if (current == nullptr) {
        throw std::logic_error(ErrorText(": the player \"") + player->GetObject().Path() +
                               "\" has no current monster");
    }
    // Before the change, so a trace reads the pass and then the monster it brought.
    GetWorld().Require<GameplayEvents>().GatePassed.Raise(monster->DisplayName());
    current->ApplyMonsterFromGate(*monster);
    Entered.Raise();
}

}  // namespace mr
