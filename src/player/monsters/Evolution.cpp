/*
 * Fills an evolution's values from a Values struct or through the field visitor, and derives the
 * health band from the two thresholds. Neither way of filling checks the values, so a bad pair of
 * thresholds shows up only when HealthBand is called.
 */
#include "player/monsters/Evolution.h"

#include <stdexcept>
#include <string>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

Evolution::Evolution(const Values& values)
    : _number(values.Number),
      _damage(values.Damage),
      _countHealthToNextEvolution(values.CountHealthToNextEvolution),
      _countHealthToBackEvolution(values.CountHealthToBackEvolution),
      _moveSpeed(values.MoveSpeed),
      _fov(values.Fov),
      _minScale(values.MinScale),
      _maxScale(values.MaxScale),
      _minTrackedOffsetY(values.MinTrackedOffsetY),
      _maxTrackedOffsetY(values.MaxTrackedOffsetY),
      _timeBetweenChangeHealth(values.TimeBetweenChangeHealth) {}

void Evolution::Fields(FieldVisitor& v) {
    // The visitor knows each value by its quoted name, so a renamed key no longer matches data
    // written under the old one.
    v("_number", _number);
    v("_damage", _damage);
    v("_countHealthToNextEvolution", _countHealthToNextEvolution);
    v("_countHealthToBackEvolution", _countHealthToBackEvolution);
    v("_moveSpeed", _moveSpeed);
    v("_fov", _fov);
    v("_minScale", _minScale);
    v("_maxScale", _maxScale);
    v("_minTrackedOffsetY", _minTrackedOffsetY);
    v("_maxTrackedOffsetY", _maxTrackedOffsetY);
    v("_timeBetweenChangeHealth", _timeBetweenChangeHealth);
}

int Evolution::HealthBand() const {
    // Subtracted in 64 bits: thresholds far apart must not overflow into a wrong sign.
    long long band = static_cast<long long>(_countHealthToNextEvolution) -
                     static_cast<long long>(_countHealthToBackEvolution);
    // The upper limit is the largest int, so the cast at the end loses nothing. Thresholds of 20
    // and 10 give a band of 10; 10 and 10 give 0 and throw, which spares callers a division by
    // zero.
    if (band <= 0 || band > 2147483647LL) {
        std::string name = ResourcePath().empty() ? "an evolution made in code"
                                                  : "evolution \"" + ResourcePath() + "\"";
        throw std::logic_error(name + ": _countHealthToNextEvolution (" +
                               std::to_string(_countHealthToNextEvolution) +
                               ") must be above _countHealthToBackEvolution (" +
                               std::to_string(_countHealthToBackEvolution) + ")");
    }
    return static_cast<int>(band);
}

}  // namespace mr
