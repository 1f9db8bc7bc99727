/*
 * Moves a position between 0 and 1 back and forth, turns it into an angle and looks up the sector
 * under it. Run has to come first, as Update does nothing until then. Stop ends the swing and
 * hands the angle to a routine that sets it again each frame, until the next Run cancels it.
 */
#include "ui/multiplier/Arrow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/RectTransform.h"

namespace mr {

MR_REGISTER_COMPONENT(Arrow);

void Arrow::Fields(FieldVisitor& v) {
    v("_arrowMinMaxAngle", _arrowMinMaxAngle);
    v("_speed", _speed);
    v("_sectors", _sectors);
    v("_doMoveDelay", _doMoveDelay);
}

Vec3 Arrow::SectorOf(const std::vector<Vec3>& sectors, float value) {
    if (sectors.empty()) {
        throw std::invalid_argument("Arrow: no sectors");
    }
    for (const Vec3& sector : sectors) {
        if (sector.x <= value && value < sector.y) {
            return sector;
        }
    }
    // The sector ends are exclusive, so position 1.0 misses a last sector ending at 1.0 and gets
    // it here. Gaps between sectors land here too.
    return value < 0.5f ? sectors.front() : sectors.back();
}

float Arrow::AngleAt(float value) const {
    const float min = _arrowMinMaxAngle.Min();
    return min + (_arrowMinMaxAngle.Max() - min) * std::clamp(value, 0.0f, 1.0f);
}

void Arrow::Run() {
    if (_sectors.empty()) {
        throw std::logic_error(ErrorText(" has no _sectors"));
    }
    StopRoutine(_hold);
    _isRunning = true;
    _arrowBase = GetComponent<RectTransform>();
    _currentValue = 0.5f;
}

void Arrow::Stop() {
    _isRunning = false;
    if (_sectors.empty() || !GetObject().ActiveInHierarchy()) {
        return;
    }
    StopRoutine(_hold);
    _hold = StartRoutine(HoldStoppedAngle());
}

void Arrow::Update() {
    if (!_isRunning) {
        return;
    }
    // Angle and sector use the position before the step, so they agree; CurrentValue() is already
    // one step ahead afterwards.
    Turn(_currentValue);
    _currentSector = SectorOf(_sectors, _currentValue);
    _currentValue += _speed;
    if (_currentValue >= 1.0f || _currentValue <= 0.0f) {
        _speed = -_speed;
    }
}

void Arrow::Turn(float value) {
    GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, AngleAt(value)));
}

Routine Arrow::HoldStoppedAngle() {
    // Something else (a layout, an animation) may turn the arrow too; the stopped angle wins.
    for (;;) {
        // For a sector from 0.2 to 0.4 and angles from -60 to 60 this is position 0.3, so -24
        // degrees.
        Turn((_currentSector.x + _currentSector.y) / 2.0f);
        co_await NextFrame();
    }
}

}  // namespace mr
