#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// Something with a colour a tween can drive (a UI image). Implemented by components.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual const Color& GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace mr
