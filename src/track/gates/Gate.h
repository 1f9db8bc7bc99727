#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

class GateView;
class Monster;

// A gate across the track. The player passing through it becomes its own first-evolution
// body of the gate's monster's kind; every pass does this again. Until its group fills it the
// gate has no monster and does nothing.
class Gate : public Component {
    MR_COMPONENT(Gate)

public:
    // Raised after the player has passed through.
    Event<> Entered;

    // `monster` names the kind and supplies the view (usually a catalogue copy, which must
    // outlive nothing: the gate holds it weakly). Throws std::logic_error naming the object
    // when the gate has no view or the monster has none.
    void Initialize(Monster& monster);
    Monster* GetMonster() const;

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<GateView> _gateView;
    ObjectRef<Monster> _monster;
};

}  // namespace mr
