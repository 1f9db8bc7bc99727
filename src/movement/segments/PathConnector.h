#pragma once

#include "platform/core/Component.h"

namespace mr {

// A marker that level data may put on the objects where segments meet; it does nothing at
// run time.
class PathConnector : public Component {
    MR_COMPONENT(PathConnector)
};

}  // namespace mr
