/*
 * Adds components to a world's draw lists and takes them out in constant time. Each list has a
 * parallel list of slots, and a slot's Index is its component's position in both, so the two must
 * change together. The pointers are raw: a component has to be removed before it is destroyed or
 * moved.
 */
#include "platform/rendering/DrawnComponents.h"

#include "platform/core/World.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"

namespace mr {

namespace {

template <class T>
void Add(std::vector<T*>& items, std::vector<DrawnSlot*>& slots, T& item, DrawnSlot& slot) {
    // Already listed, so a second enable notice adds no duplicate.
    if (slot.Index != DrawnSlot::None) {
        return;
    }
    slot.Index = items.size();
    items.push_back(&item);
    slots.push_back(&slot);
}

template <class T>
void Remove(std::vector<T*>& items, std::vector<DrawnSlot*>& slots, DrawnSlot& slot) {
    const size_t index = slot.Index;
    // A component enabled while the world kept no lists still has None here, and there is nothing
    // to take out.
    if (index == DrawnSlot::None || index >= items.size()) {
        return;
    }
    // Removing A from [A, B, C] gives [C, B], with C's slot now 0.
    items[index] = items.back();
    slots[index] = slots.back();
    slots[index]->Index = index;
    items.pop_back();
    slots.pop_back();
    // Must come last: when the removed component is itself the last entry, the lines above write
    // its old index back into this slot.
    slot.Index = DrawnSlot::None;
}

}  // namespace

DrawnComponents::DrawnComponents(World& world) {
    for (Renderer* renderer : world.FindAll<Renderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            Add(_renderers, _rendererSlots, *renderer, renderer->DrawnPlace());
        }
    }
    for (ParticleEffect* effect : world.FindAll<ParticleEffect>()) {
        if (effect->IsActiveAndEnabled()) {
            Add(_effects, _effectSlots, *effect, effect->DrawnPlace());
        }
    }
}

void DrawnComponents::Enabled(World& world, Renderer& renderer, DrawnSlot& slot) {
    if (auto* lists = world.Find<DrawnComponents>()) {
        Add(lists->_renderers, lists->_rendererSlots, renderer, slot);
    }
}

void DrawnComponents::Disabled(World& world, Renderer& /*renderer*/, DrawnSlot& slot) {
    if (auto* lists = world.Find<DrawnComponents>()) {
        Remove(lists->_renderers, lists->_rendererSlots, slot);
    }
}

void DrawnComponents::Enabled(World& world, ParticleEffect& effect, DrawnSlot& slot) {
    if (auto* lists = world.Find<DrawnComponents>()) {
        Add(lists->_effects, lists->_effectSlots, effect, slot);
    }
}

void DrawnComponents::Disabled(World& world, ParticleEffect& /*effect*/, DrawnSlot& slot) {
    if (auto* lists = world.Find<DrawnComponents>()) {
        Remove(lists->_effects, lists->_effectSlots, slot);
    }
}

}  // namespace mr
