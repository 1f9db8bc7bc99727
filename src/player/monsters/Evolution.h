#pragma once

#include "platform/resources/Asset.h"

namespace mr {

// One step of an evolution chain: a monster body's damage, health thresholds, run speed,
// camera and size range. Data asset under data/resources/Evolutions/.
class Evolution : public Asset {
public:
    int Number() const { return _number; }
    int Damage() const { return _damage; }
    int CountHealthToNextEvolution() const { return _countHealthToNextEvolution; }
    int CountHealthToBackEvolution() const { return _countHealthToBackEvolution; }
    float MoveSpeed() const { return _moveSpeed; }
    float Fov() const { return _fov; }
    float MinScale() const { return _minScale; }
    float MaxScale() const { return _maxScale; }
    float MinTrackedOffsetY() const { return _minTrackedOffsetY; }
    float MaxTrackedOffsetY() const { return _maxTrackedOffsetY; }
    float TimeBetweenChangeHealth() const { return _timeBetweenChangeHealth; }

    // The health between the two thresholds, which the size and camera steps divide by.
    // Throws std::logic_error, naming the asset, unless the next threshold lies above the
    // back one.
    int HealthBand() const;

    void Fields(FieldVisitor& v) override;

    // For tests and code-made chains; scene data comes from the asset files.
    struct Values {
        int Number = 0;
        int Damage = 1;
        int CountHealthToNextEvolution = 20;
        int CountHealthToBackEvolution = 10;
        float MoveSpeed = 8.0f;
        float Fov = 60.0f;
        float MinScale = 1.0f;
        float MaxScale = 2.0f;
        float MinTrackedOffsetY = 4.0f;
        float MaxTrackedOffsetY = 6.0f;
        float TimeBetweenChangeHealth = 0.5f;
    };
    Evolution() = default;
    explicit Evolution(const Values& values);

private:
    int _number = 0;
    int _damage = 1;
    int _countHealthToNextEvolution = 20;
    int _countHealthToBackEvolution = 10;
    float _moveSpeed = 8.0f;
    float _fov = 60.0f;
    float _minScale = 1.0f;
    float _maxScale = 2.0f;
    float _minTrackedOffsetY = 4.0f;
    float _maxTrackedOffsetY = 6.0f;
    float _timeBetweenChangeHealth = 0.5f;
};

}  // namespace mr
