#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/sim/Policy.h"
#include "app/sim/TrackAhead.h"
#include "platform/core/Random.h"
#include "platform/events/Subscription.h"
#include "platform/input/IInputSource.h"

namespace mr {

class World;
class Button;
class MovementSystem;
class Player;
class FightFinisherTrigger;

// A player made of code: the pointer of a headless world. Every frame it looks at the game as
// a player would and answers with the pointer: it presses the screens' buttons by name (buying
// upgrades, taking or skipping rewarded ads, going on), taps the start control, drags to the
// lane the track ahead makes best (gates it prefers, walls it can break, coins; away from traps,
// enemies and walls too strong for it) and taps in the boss fight at its policy's rate.
//
// Its own chance (careless mistakes, tap rhythm) comes from a Random seeded from the run's
// seed, so it never changes the game's own stream and a seed replays the same game. The world
// must outlive it; it holds no pointers into the world between frames.
class Autoplayer final : public IInputSource {
public:
    // Pixels of the virtual screen the pointer moves on (origin bottom left).
    static constexpr float ScreenWidth = 1080.0f;
    static constexpr float ScreenHeight = 1920.0f;

    Autoplayer(World& world, Policy policy, uint64_t seed);

    InputState Read(int64_t frame) override;

private:
    // The button to press now by the policy's order, or null.
    Button* ButtonToPress(int64_t frame);
    // Whether the ad SDK shows an ad over the game (the stand-in SDK says so).
    bool AdOnScreen() const;
    // Whether to hold back from pressing `skip` while the ad offer beside it loads.
    bool WaitsForRewardedAd(const Button& skip, int64_t frame);
    void Steer(MovementSystem& movement, Player& player, int64_t frame);
    float ChooseLane(MovementSystem& movement, Player& player);
    void Tap(int64_t frame);

    World& _world;
    Policy _policy;
    Random _random;
    InputState _state;
    float _targetOffset = 0.0f;
    float _lastTravelled = -1.0f;
    int64_t _releaseFrame = -1;  // a press made to click lifts here
    int64_t _nextTapFrame = 0;
    std::map<std::string, int64_t> _pressedAt;   // by button path: no button pressed every frame
    std::map<std::string, int> _presses;         // by button path, for the one-shot buttons
    std::map<std::string, int64_t> _skipSeenAt;  // by skip button path: when first pressable
    // The scene's player, runner and finisher trigger, found once per scene (weakly held).
    ObjectRef<Player> _player;
    ObjectRef<MovementSystem> _movement;
    ObjectRef<FightFinisherTrigger> _finisher;
    // The scene's buttons named by each rule of the press order (by the rule's index).
    struct NamedButton {
        ObjectRef<Button> Ref;
        std::string Path;
    };
    std::vector<std::vector<NamedButton>> _buttons;
    bool _sceneRead = false;
    TrackCache _track;
    // A new scene starts the button memory afresh (each level has the same paths).
    Subscription _sceneActivated;
};

}  // namespace mr
