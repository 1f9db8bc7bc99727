#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Monster;
class VirtualCamera;

// A zone that hurts while the monster stays inside: every `_timeBetweenToDamage` seconds the
// player loses `_damage` health and the rage meter gains `_reward`, unless the player was
// raging all the time it has been inside. A raised camera is shown while the monster is in.
class PassiveTrap : public Component {
    MR_COMPONENT(PassiveTrap)

public:
    // Priority of the raised camera while the monster is inside, and after it left.
    static constexpr int RaisedPriority = 20;
    static constexpr int IdlePriority = 0;

    Monster* CurrentMonster() const;
    bool IsReadyToDamage() const { return _isReadyToDamage; }

    void Fields(FieldVisitor& v) override;

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    int _damage = 1;
    float _reward = 0.02f;
    ObjectRef<VirtualCamera> _upVirtualCamera;
    float _timeBetweenToDamage = 0.2f;
    bool _isReadyToDamage = false;
    float _currentTime = 0.0f;
    ObjectRef<Monster> _currentMonster;
};

}  // namespace mr
