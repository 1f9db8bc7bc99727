#pragma once

#include <cstdint>

#include "platform/core/World.h"
#include "platform/physics/PhysicsLayers.h"

namespace mr {

class IKeyValueStore;

// The physics layers the game's objects sit on (the "layer" numbers of its scene and
// template files) by name, and the pairs of them that never touch:
// - walls and their blocks, and walls with each other;
// - blocks and the debris they leave;
// - an enemy's figure (its mover and volumes) and its own ragdoll bones;
// - the finisher wall's flying pieces and the boss's body.
// Every world that plays the game's data is made with it (`GameWorldOptions`), so the pairs
// hold from the first frame on and no component switches them.
const PhysicsLayers& GameLayers();

// A world for the game's scenes: the store, the seed and the game's layer table.
WorldOptions GameWorldOptions(IKeyValueStore* store, uint64_t seed);

}  // namespace mr
