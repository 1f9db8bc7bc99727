#pragma once

#include <memory>
#include <string>

#include "platform/resources/Asset.h"
#include "platform/scene/Template.h"

namespace mr {

// How gates and the unlock screen show a monster kind: its display name and display model.
// Data asset.
class MonsterView : public Asset {
public:
    std::string Name;
    std::shared_ptr<const Template> MonsterModel;

    void Fields(FieldVisitor& v) override;
};

}  // namespace mr
