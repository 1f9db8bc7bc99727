#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks objects that the level-design tools lay along paths; nothing at run time.
class PathObjectRedactor : public Component {
    MR_COMPONENT(PathObjectRedactor)
};

}  // namespace mr
