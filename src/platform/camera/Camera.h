#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

// The real camera the window renders from: its object's Transform is the eye, looking along
// forward (+Z). A CameraBrain on the same object drives pose and field of view from the
// virtual cameras.
class Camera final : public Component {
    MR_COMPONENT(Camera)

public:
    void Fields(FieldVisitor& v) override;

    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    const Color& ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& color) { _clearColor = color; }
    // The window renders a depth texture for this camera as well (outline effects).
    bool DepthTexture() const { return _depthTexture; }
    void SetDepthTexture(bool enabled) { _depthTexture = enabled; }

private:
    float _fieldOfView = 60.0f;
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
    Color _clearColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool _depthTexture = false;
};

}  // namespace mr
