#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace mr {

// Pins the outline depth offset of the renderer on its object to the renderer's own override
// of it, so the shared outline material's value no longer applies there: 0 unless an earlier
// override set one.
class OutlineDepthOffsetInverter : public Component {
    MR_COMPONENT(OutlineDepthOffsetInverter)

public:
    static constexpr std::string_view Property = "_OutlineDepthOffset";

protected:
    // Throws std::logic_error naming the object without a Renderer.
    void Awake() override;
};

}  // namespace mr
