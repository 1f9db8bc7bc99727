#pragma once

#include <memory>

#include "ui/buttons/ActionButton.h"

namespace mr {

class ILevelLoader;

// Loads the saved level's scene: the next level once the level record has been advanced by a
// win, the same level otherwise. The level loader is given by the UI's set-up and held
// weakly (the bootstrapper owns it).
class ContinueButton : public ActionButton {
    MR_COMPONENT(ContinueButton)

public:
    void Initialize(const std::shared_ptr<ILevelLoader>& levelLoader) {
        _levelLoader = levelLoader;
    }
    // Throws std::logic_error when the button was never given a level loader.
    void Action() override;

private:
    std::weak_ptr<ILevelLoader> _levelLoader;
};

}  // namespace mr
