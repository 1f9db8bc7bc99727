#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Player;
class PlayerMove;
class SceneObject;

// The base of input components that read a horizontal input value without steering: the
// runner is steered by `MouseInput` alone.
class BaseInput : public Component {
public:
    // The horizontal input of the last frame, world units.
    virtual float GetInputPositionX() const = 0;

protected:
    BaseInput() = default;

    // The steered body's placement (the current monster's object).
    ObjectRef<SceneObject> _bodyTransform;
    float _offsetX = 0.0f;
    ObjectRef<PlayerMove> _playerMove;
    ObjectRef<Player> _player;
};

}  // namespace mr
