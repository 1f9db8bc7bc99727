/*
 * Stores the first touch on each frame that has one, and scales its horizontal movement into a
 * steering value when asked. Start fills in the references to the player, its movement and the
 * steered body.
 */
#include "movement/input/TouchInput.h"

#include "movement/input/PlayerMove.h"
#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(TouchInput);

void TouchInput::Fields(FieldVisitor& v) {
    v("_fingerSensitivity", _fingerSensitivity);
    v("_mouseSensitivity", _mouseSensitivity);
    v("_camera", _camera);
}

void TouchInput::Awake() {
    GetWorld().Require<Input>().SetMultiTouchEnabled(false);
}

void TouchInput::Start() {
    _player = GetComponent<Player>();
    _playerMove = GetComponent<PlayerMove>();
    if (Player* player = _player.Get()) {
        // Without a player or a current monster, the body reference is left as it was.
        if (Monster* monster = player->CurrentMonster()) {
            _bodyTransform = &monster->GetObject();
        }
    }
}

void TouchInput::Update() {
    const Input& input = GetWorld().Require<Input>();
    if (input.TouchCount() > 0) {
        _currentTouch = input.GetTouch(0);
    }
}

float TouchInput::GetInputPositionX() const {
    // With the default sensitivity, a 40 pixel move gives 40 × 0.015 = 0.6.
    return _currentTouch.DeltaPosition.x * _fingerSensitivity;
}

}  // namespace mr
