#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class GameUIStateMachine;
class LevelEndHandler;
class Player;

// Enters the lose screen when the level is lost and the victory screen, with the score, when
// it is won. Listens to the level end handler while enabled, from the moment the UI's set-up
// has given it the handler; the state machine is held weakly (the bootstrapper owns it).
class GameEndScreenHandler : public Component {
    MR_COMPONENT(GameEndScreenHandler)

public:
    void Initialize(const std::shared_ptr<GameUIStateMachine>& gameUIStateMachine,
                    LevelEndHandler* levelEndHandler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnLost(Player& player);
    void OnWon(int score);
    std::shared_ptr<GameUIStateMachine> Machine() const;

    ObjectRef<LevelEndHandler> _levelEndHandler;
    std::weak_ptr<GameUIStateMachine> _gameUIStateMachine;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
