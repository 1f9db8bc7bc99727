/*
 * Creates and destroys the trace here, where GameplayTrace is a complete type.
 */
#include "frame/events/GameplayEvents.h"

#include "frame/events/GameplayTrace.h"

namespace mr {

GameplayEvents::GameplayEvents(World& world)
    : _trace(std::make_unique<GameplayTrace>(world, *this)) {}

GameplayEvents::~GameplayEvents() = default;

}  // namespace mr
