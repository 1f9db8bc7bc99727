#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class Stickman;

// Counts the trampled stickmen among its children, so the boss fight can push harder the
// more of them were smashed (`Dead` out of `Total`). Each count raises the gameplay event
// StickmanTrampled.
class StickmansCounter : public Component {
    MR_COMPONENT(StickmansCounter)

public:
    int Dead() const { return _dead; }
    int Total() const { return static_cast<int>(_stickmans.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        ObjectRef<Stickman> Figure;
        Subscription Died;
    };

    void OnStickmanDead(size_t index);

    std::vector<Entry> _stickmans;
    int _dead = 0;
};

}  // namespace mr
