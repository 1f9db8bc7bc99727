#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/routines/Routine.h"

namespace mr {

class Arrow;
class Player;
class TextLabel;

// The amount the reward multiplier would pay now: the level's earnings times the multiplier of
// the arrow's sector, rounded half to even. While following the arrow it pops (grows, shows the
// new amount, shrinks back) whenever the arrow enters another sector.
class RewardText final : public Component {
    MR_COMPONENT(RewardText)

public:
    // Takes its label, remembers both and starts following the arrow. Throws
    // std::logic_error naming the object when it has no TextLabel.
    void Enable(Player& player, Arrow& arrow);
    void Disable() { _isRunning = false; }

    // The player's earnings of this level (money Delta); 0 without money.
    int CurrentValue() const;
    // The sector's multiplier times the earnings, rounded to the nearest integer, halves to
    // the even one.
    int GetMoney() const;
    static int Reward(float multiplier, int earnings);
    // The multiplier of the sector the label shows.
    float Factor() const { return _currentSector.z; }

    void Fields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    Routine Pop();

    float _maxScale = 1.2f;
    float _delay = 0.2f;
    ObjectRef<Arrow> _arrow;
    ObjectRef<TextLabel> _text;
    Vec3 _currentSector{0.0f};
    bool _isRunning = false;
    ObjectRef<Player> _player;
};

}  // namespace mr
