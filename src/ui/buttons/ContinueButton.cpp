/*
 * Passes a click on to the level loader. Locking the weak reference keeps the loader alive during
 * the call, and an expired one throws like one never given.
 */
#include "ui/buttons/ContinueButton.h"

#include <stdexcept>

#include "frame/level/ILevelLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(ContinueButton);

void ContinueButton::Action() {
    std::shared_ptr<ILevelLoader> loader = _levelLoader.lock();
    if (!loader) {
        throw std::logic_error(
            ErrorText(" has no level loader (the UI's set-up did not reach it)"));
    }
    loader->LoadSavedLevel();
}

}  // namespace mr
