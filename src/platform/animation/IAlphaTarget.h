#pragma once

namespace mr {

// Something with an opacity an animation can drive (a UI canvas group, an image). Implemented
// by a component on the animated object, where an AnimationPlayer looks it up.
class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace mr
