#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"
#include "player/health/HealthDisplay.h"

namespace mr {

class Evolution;
class Player;

// The player's health display, a child of the player's runner. Its bar spans the current
// evolution's health band, from the value at which the monster falls back to the one at
// which it evolves (from the back value to the present health on the last evolution of a
// chain), and it sits at `_offset` under the runner: at the monster's own height, one size
// step higher per heal and lower per hit, and at the rage height in the rage evolution (back
// at its own height, less the hits taken meanwhile, once that ends). From there it steps
// `_towardsCamera` along the ground towards the camera: seen from a camera above, that puts it
// on the picture below the runner's feet, whichever way the camera looks at the runner, so it
// covers neither the runner nor the gates ahead of it. The boss fight is seen from the side,
// where the ground below the runner is the foot of the picture: there the display goes
// `_fightRaise` higher, over the runner's head, and no longer steps towards the camera.
// It shows the player's health as installed when it is created. Without a camera set it
// faces the scene's first active Camera, the one that draws the level.
class PlayerHealthDisplay final : public HealthDisplay {
    MR_COMPONENT(PlayerHealthDisplay)

public:
    // The shown health's present value; 0 before a health is shown.
    int CurrenHealth() const;
    // For the boss fight: the bar keeps its fill fraction but measures the health from 0.
    // A bar at or below its minimum keeps its maximum and measures from 0 as well.
    void ResetMinValue();
    // From now on placed for the boss fight (see above).
    void PlaceForFight();
    bool PlacedForFight() const { return _placedForFight; }
    void SetOffset(float offset);
    const Vec3& Offset() const { return _offset; }
    mr::Player* Player() const { return _player.Get(); }

    void OnEvolutionChanged(Evolution& evolution);
    void OnRageEvolutionSet(float offset);
    void OnScaleChanged(float scale);

    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::logic_error when no ancestor carries a Player.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // From `_offset` every frame, then towards the camera.
    void LateUpdate() override;

private:
    // The current monster's display height, or nothing without a current monster.
    void SetOffsetToMonster();

    Vec3 _offset{0.0f};
    float _towardsCamera = 0.0f;
    float _fightRaise = 0.0f;
    bool _placedForFight = false;
    ObjectRef<mr::Player> _player;
    SubscriptionSet _playerSubscriptions;
    // While the display sits at the rage height: the height to go back to when the rage
    // evolution ends, moved by the size steps taken meanwhile.
    bool _inRageHeight = false;
    float _heightOutsideRage = 0.0f;
};

}  // namespace mr
