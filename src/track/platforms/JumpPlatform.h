#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Animator;

// A jump platform on the track: plays its bounce ("Up") when a monster body lands in its
// trigger volume. The jump itself is the player's (its jump events and the JumpHolder).
// The offsets and follow settings are level data that nothing reads yet. Needs an Animator on
// its object.
class JumpPlatform : public Component {
    MR_COMPONENT(JumpPlatform)

public:
    static constexpr const char* UpTrigger = "Up";

    bool IsFollowing() const { return _isFollowing; }
    float FollowSpeed() const { return _followSpeed; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float _leftOffset = 0.0f;
    float _rightOffset = 0.0f;
    bool _isFollowing = false;
    float _followSpeed = 0.0f;
    ObjectRef<Animator> _animator;
};

}  // namespace mr
