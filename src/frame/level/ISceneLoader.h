#pragma once

#include <string>

namespace mr {

// Loads a scene of the scene list in place of all loaded scenes. The load takes effect at the
// end of the current frame: the old scene's objects are destroyed, the new scene's are created.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // Throw std::out_of_range for a scene that is not in the list.
    virtual void LoadScene(int index) = 0;
    virtual void LoadScene(const std::string& name) = 0;
};

}  // namespace mr
