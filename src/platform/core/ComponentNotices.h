#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace mr {

// How engine systems (physics, animation) deliver notices to components: the call is made
// only to a live, active and enabled component, and an exception it throws is logged with
// the object and component, as the frame loop does.
class ComponentNotices {
public:
    static void TriggerEnter(Component& c, Collider& other);
    static void TriggerStay(Component& c, Collider& other);
    static void TriggerExit(Component& c, Collider& other);
    static void CollisionEnter(Component& c, const Collision& collision);
    static void CollisionExit(Component& c, const Collision& collision);
    // Runs a named operation (animation events); unknown names are logged, not thrown.
    static void Operation(Component& c, std::string_view name);
};

}  // namespace mr
