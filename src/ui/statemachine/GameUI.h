#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

class GameEndScreenHandler;
class LevelEndHandler;
class MonsterUnlock;
class Player;
class Services;
class UpgradesUI;

// The level's UI root: lists the level's screens (`_states`), keys them by run-time type for
// the state machine, and wires the buttons inside them to the state machine and the services
// when the level starts. All its references are to objects of its own scene.
class GameUI : public Component {
    MR_COMPONENT(GameUI)

public:
    // The screens by type, built from `_states` in list order on first use. Throws
    // std::logic_error naming the scene file and the type when two screens share a type, and
    // naming the entry when one is empty.
    const GameUIStateMachine::StateTable& States();

    // The screen stored under T. Throws std::out_of_range when the UI has none.
    template <class T>
    T& GetState() {
        const auto& states = States();
        auto found = states.find(std::type_index(typeid(T)));
        T* state = found == states.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
        if (state == nullptr) {
            NoScreen(T::StaticTypeName);
        }
        return *state;
    }

    // Called once by the level bootstrapper: hands the victory screen the monster unlock (when
    // the scene has both), the end-screen handler its sources, wires the buttons (the first
    // start button and vibration button under the UI, the continue and enter-state buttons of
    // every screen; only objects active at this moment are searched) and sets up the upgrades
    // panel with the saved upgrades and the player's money. Throws std::logic_error without a
    // game-end screen handler.
    void Initialize(Services& services, Player* player,
                    const std::shared_ptr<GameUIStateMachine>& uiStateMachine,
                    LevelEndHandler* levelEndHandler, MonsterUnlock* monsterUnlock);

    void Fields(FieldVisitor& v) override;

private:
    [[noreturn]] void NoScreen(std::string_view type) const;
    void InitializeButtons(Services& services, Player* player,
                           const std::shared_ptr<GameUIStateMachine>& uiStateMachine);

    void InitializeScreens(Services& services, Player* player);

    std::vector<ObjectRef<UIScreenState>> _states;
    ObjectRef<UpgradesUI> _upgradesUI;
    ObjectRef<GameEndScreenHandler> _gameEndScreenHandler;
    GameUIStateMachine::StateTable _dictionary;
    bool _built = false;
};

}  // namespace mr
