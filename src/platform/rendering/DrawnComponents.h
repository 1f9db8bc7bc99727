#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "platform/core/WorldSystem.h"

namespace mr {

class ParticleEffect;
class Renderer;
class World;

// A component's place in a DrawnComponents list. Never copied along with its component: a
// copy starts unlisted.
struct DrawnSlot {
    static constexpr size_t None = std::numeric_limits<size_t>::max();
    size_t Index = None;

    DrawnSlot() = default;
    DrawnSlot(const DrawnSlot&) {}
    DrawnSlot& operator=(const DrawnSlot&) { return *this; }
};

// The renderers and particle effects that are active and enabled, kept up to date as they
// are enabled and disabled, so the window's renderer finds them without walking the whole
// scene tree every frame. The window's renderer creates it (World::Require); a world without
// one (headless) keeps no lists. Created in a running world, it takes up the ones already
// enabled, in hierarchy order; later ones are appended, and a removed one's place is taken by
// the last, so the order is deterministic but not the hierarchy's.
class DrawnComponents final : public WorldSystem {
public:
    explicit DrawnComponents(World& world);

    const std::vector<Renderer*>& Renderers() const { return _renderers; }
    const std::vector<ParticleEffect*>& Effects() const { return _effects; }

    // Called by the components on their enable and disable notices.
    static void Enabled(World& world, Renderer& renderer, DrawnSlot& slot);
    static void Disabled(World& world, Renderer& renderer, DrawnSlot& slot);
    static void Enabled(World& world, ParticleEffect& effect, DrawnSlot& slot);
    static void Disabled(World& world, ParticleEffect& effect, DrawnSlot& slot);

private:
    std::vector<Renderer*> _renderers;
    std::vector<DrawnSlot*> _rendererSlots;
    std::vector<ParticleEffect*> _effects;
    std::vector<DrawnSlot*> _effectSlots;
};

}  // namespace mr
