#pragma once

#include <memory>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

class Template;

// One monster of the finisher's monster display and the height it stands at.
class FinisherMonsterPlace {
public:
    // A monster body's template (Monsters/...).
    std::shared_ptr<const Template> Monster;
    int Height = 0;

    void Fields(FieldVisitor& v);
};

// An authoring list of monsters and their heights for the finisher's monster display (data
// asset "FinisherMonsterPlaceList"). Nothing in the running game reads it; it is kept as data
// so the level designers' placements load and stay checked with the rest of the data.
class FinisherMonsterPlaceList final : public Asset {
public:
    static constexpr const char* ResourceName = "FinisherMonsterPlaceList";

    const std::vector<FinisherMonsterPlace>& FinisherMonsterPlaces() const { return _places; }

    void Fields(FieldVisitor& v) override;

private:
    std::vector<FinisherMonsterPlace> _places;
};

}  // namespace mr
