#pragma once

#include "player/health/IHealth.h"

namespace mr {

// A plain health value. It never goes below 0 after a change and has no maximum; it keeps
// taking changes after reaching 0, and raises `Dead` again for each one that leaves it at 0.
class Health final : public IHealth {
public:
    // Unchecked: a start value of 0 or below raises nothing until the first change.
    explicit Health(int startValue) : _currentValue(startValue) {}

    int CurrentValue() const override { return _currentValue; }
    Event<>& Dead() override { return _dead; }
    void Change(int delta) override;
    Event<int>& ValueChanged() override { return _valueChanged; }

private:
    int _currentValue;
    Event<> _dead;
    Event<int> _valueChanged;
};

}  // namespace mr
