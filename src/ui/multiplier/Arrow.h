#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/routines/Routine.h"
#include "ui/multiplier/RangeFloat.h"

namespace mr {

class RectTransform;

// The reward multiplier's arrow: swings over a scale of sectors, each (start, end,
// multiplier) in positions 0 to 1, turning about the axis facing the viewer from `Min` degrees
// at 0 to `Max` at 1. The swing is counted in frames: the position moves by `_speed` a frame
// and turns back on the frame whose step reaches 1 or 0. Stopped, it holds the middle of the
// sector it stopped in for as long as its object is active.
class Arrow final : public Component {
    MR_COMPONENT(Arrow)

public:
    // The sector of position `value`: the first with x <= value < y; else the first one below
    // 0.5 and the last one from 0.5 on. Throws std::invalid_argument for no sectors.
    static Vec3 SectorOf(const std::vector<Vec3>& sectors, float value);

    // Starts swinging from the middle. Throws std::logic_error naming the object when it has
    // no sectors.
    void Run();
    // Stops and turns to the middle of the current sector.
    void Stop();

    Vec3 CurrentSector() const { return _currentSector; }
    float CurrentValue() const { return _currentValue; }
    bool IsRunning() const { return _isRunning; }
    // The arrow's angle at a position, clamped to 0..1.
    float AngleAt(float value) const;

    void Fields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void Turn(float value);
    Routine HoldStoppedAngle();

    RangeFloat _arrowMinMaxAngle;
    float _speed = 0.01f;
    std::vector<Vec3> _sectors;
    float _doMoveDelay = 0.2f;
    ObjectRef<RectTransform> _arrowBase;
    Vec3 _currentSector{0.0f};
    float _currentValue = 0.5f;
    bool _isRunning = false;
    RoutineHandle _hold;
};

}  // namespace mr
