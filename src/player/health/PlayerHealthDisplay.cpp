#include "player/health/PlayerHealthDisplay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Slider.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonsterKinds.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerHealthDisplay);

void PlayerHealthDisplay::Fields(FieldVisitor& v) {
    HealthDisplay::Fields(v);
    v("_offset", _offset);
    v("_towardsCamera", _towardsCamera);
    v("_fightRaise", _fightRaise);
}

void PlayerHealthDisplay::Awake() {
    HealthDisplay::Awake();
    _player = GetComponentInParent<mr::Player>();
    if (!_player) {
        throw std::logic_error(ErrorText(" needs a Player on an ancestor"));
    }
    Initialize(_player->HealthShared());
}

void PlayerHealthDisplay::OnEnable() {
    if (mr::Player* player = _player.Get()) {
        _playerSubscriptions +=
            player->EvolutionChanged.Connect(this, &PlayerHealthDisplay::OnEvolutionChanged);
        _playerSubscriptions +=
            player->RageEvolutionSet.Connect(this, &PlayerHealthDisplay::OnRageEvolutionSet);
        _playerSubscriptions +=
            player->ScaleChanged.Connect(this, &PlayerHealthDisplay::OnScaleChanged);
    }
}

void PlayerHealthDisplay::OnDisable() {
    _playerSubscriptions.Clear();
    // Not taken up again when the display is enabled again: a hidden display stays as it was.
    StopListeningToHealth();
}

void PlayerHealthDisplay::Start() {
    // The runner's rig is a template and cannot name the level's camera: without one set,
    // the display faces the camera that draws the scene.
    if (Camera() == nullptr) {
        if (mr::Camera* camera = GetWorld().FindFirstActive<mr::Camera>()) {
            SetLookCameraTransform(&camera->GetTransform());
        }
    }
    SetOffsetToMonster();
}

void PlayerHealthDisplay::LateUpdate() {
    // The player raises no notice when the rage evolution ends; without this the display
    // would stay at the rage height above the monster's own size for the rest of the level.
    if (_inRageHeight && !(_player && _player->IsRange())) {
        _inRageHeight = false;
        _offset.y = _heightOutsideRage;
    }
    Transform& self = GetTransform();
    self.SetLocalPosition(_offset);
    const SceneObject* camera = Camera();
    if (camera != nullptr && _towardsCamera != 0.0f && !_placedForFight) {
        Vec3 along = camera->GetTransform().Position() - self.Position();
        along.y = 0.0f;
        // A camera straight overhead gives no way along the ground: the display stays put.
        if (glm::dot(along, along) > 1e-8f) {
            self.SetPosition(self.Position() + glm::normalize(along) * _towardsCamera);
        }
    }
    HealthDisplay::LateUpdate();
}

int PlayerHealthDisplay::CurrenHealth() const {
    const IHealth* health = Health();
    return health != nullptr ? health->CurrentValue() : 0;
}

void PlayerHealthDisplay::SetOffset(float offset) {
    _offset.y = offset;
    GetTransform().SetLocalPosition(_offset);
}

void PlayerHealthDisplay::OnScaleChanged(float scale) {
    _offset += Vec3(0.0f, scale, 0.0f);
    _heightOutsideRage += scale;
    GetTransform().SetLocalPosition(_offset);
}

void PlayerHealthDisplay::OnRageEvolutionSet(float offset) {
    if (!_inRageHeight) {
        _inRageHeight = true;
        _heightOutsideRage = _offset.y;
    }
    SetOffset(offset);
}

void PlayerHealthDisplay::OnEvolutionChanged(Evolution& evolution) {
    const Monster* monster = _player ? _player->CurrentMonster() : nullptr;
    if (mr::Slider* bar = Slider()) {
        bar->SetMinValue(static_cast<float>(evolution.CountHealthToBackEvolution()));
        const bool lastOfChain = monster != nullptr &&
                                 dynamic_cast<const Boy*>(monster) == nullptr &&
                                 monster->NextMonster() == nullptr;
        bar->SetMaxValue(static_cast<float>(lastOfChain ? CurrenHealth()
                                                        : evolution.CountHealthToNextEvolution()));
    }
    OnHealthChanged(CurrenHealth());
    // A change of monster happens only outside rage (at its end at the latest): the new
    // monster's own height replaces the one remembered from before rage.
    _inRageHeight = false;
    SetOffsetToMonster();
}

void PlayerHealthDisplay::ResetMinValue() {
    if (mr::Slider* bar = Slider()) {
        const float health = static_cast<float>(CurrenHealth());
        const float fraction =
            (bar->Value() - bar->MinValue()) / (bar->MaxValue() - bar->MinValue());
        // An empty bar (or one without a span) has no fraction to keep: it keeps its top.
        const float maximum = std::isfinite(fraction) && fraction > 0.0f
                                  ? health / fraction
                                  : std::max(bar->MaxValue(), health);
        bar->SetMaxValue(maximum);
        bar->SetMinValue(0.0f);
    }
    OnHealthChanged(CurrenHealth());
}

void PlayerHealthDisplay::PlaceForFight() {
    if (_placedForFight) {
        return;
    }
    _placedForFight = true;
    // The size steps taken so far stay in the height.
    _offset.y += _fightRaise;
    _heightOutsideRage += _fightRaise;
    GetTransform().SetLocalPosition(_offset);
}

void PlayerHealthDisplay::SetOffsetToMonster() {
    if (const Monster* monster = _player ? _player->CurrentMonster() : nullptr) {
        SetOffset(monster->OffsetY() + (_placedForFight ? _fightRaise : 0.0f));
    }
}

}  // namespace mr
