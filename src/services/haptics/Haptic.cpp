/*
 * Plays the preset stored in the scene data through the world's shared HapticsService, so the
 * component needs no device itself.
 */
#include "services/haptics/Haptic.h"

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "services/haptics/HapticsService.h"

namespace mr {

MR_REGISTER_COMPONENT(Haptic);

void Haptic::Play() {
    GetWorld().Require<HapticsService>().Play(_hapticTypes);
}

void Haptic::Fields(FieldVisitor& v) {
    v("_hapticTypes", _hapticTypes);
}

}  // namespace mr
