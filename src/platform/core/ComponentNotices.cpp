#include "platform/core/ComponentNotices.h"

#include <exception>

#include "platform/core/World.h"

namespace mr {
namespace {

template <class F>
void Deliver(Component& c, std::string_view notice, F&& call) {
    if (!c.IsActiveAndEnabled()) {
        return;
    }
    try {
        call();
    } catch (...) {
        c.GetWorld().ReportComponentError(c, notice, std::current_exception());
    }
}

}  // namespace

void ComponentNotices::TriggerEnter(Component& c, Collider& other) {
    Deliver(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}
void ComponentNotices::TriggerStay(Component& c, Collider& other) {
    // Sent every physics step for every touching pair, to every component of both objects: a
    // type that does not override the notice (its bit is read when the component is awoken,
    // and nothing unawoken hears notices) would only run the empty default.
    if ((c._phases & TriggerStayNotice) == 0) {
        return;
    }
    Deliver(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
}
void ComponentNotices::TriggerExit(Component& c, Collider& other) {
    Deliver(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
}
void ComponentNotices::CollisionEnter(Component& c, const Collision& collision) {
    Deliver(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
}
void ComponentNotices::CollisionExit(Component& c, const Collision& collision) {
    Deliver(c, "OnCollisionExit", [&] { c.OnCollisionExit(collision); });
}
void ComponentNotices::Operation(Component& c, std::string_view name) {
    Deliver(c, "animation event", [&] { c.CallOperation(name); });
}

}  // namespace mr
