#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/save/LevelData.h"
#include "platform/scene/Template.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/catalogue/MonstersSaveSystem.h"

namespace mr::test {

// The message of the argument error `call` throws, or a marker when it throws none.
template <class F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// A monster template made in code: an object named `name` carrying a monster of `kind`.
inline std::shared_ptr<const Template> MonsterTemplate(const std::string& kind,
                                                       const std::string& name) {
    return std::make_shared<Template>(
        "Monsters/" + name, "",
        Json{{"name", name}, {"components", Json::array({Json{{"type", kind}}})}});
}

// A small catalogue: IDs 1 and 3 are start monsters; ID 2 appears twice (the first wins).
inline std::shared_ptr<MonstersDataBase> SmallCatalogue() {
    return std::make_shared<MonstersDataBase>(std::vector<MonsterData>{
        {MonsterTemplate("AhrimanSmall", "Horn"), 1, true},
        {MonsterTemplate("StormHoundSmall", "Tar"), 2, false},
        {MonsterTemplate("MossSulkerSmall", "Moss"), 2, false},
        {MonsterTemplate("PampkSmall", "Gourd"), 3, true},
        {MonsterTemplate("WyvernSmall", "Drake"), 5, false},
        {MonsterTemplate("HollowMonkSmall", "Monk"), 6, false},
        {MonsterTemplate("SantaSmall", "Elder"), 8, false},
    });
}

// A store, the level record at a serial number and the small catalogue.
struct Ownership {
    explicit Ownership(int serial = 1) : level(std::make_shared<LevelData>()) {
        level->LevelSerialNumber = serial;
    }
    MonstersSaveSystem Load() { return MonstersSaveSystem::Load(store, catalogue, level); }
    std::vector<int> Ids(const std::vector<SaveMonsterData>& entries) const {
        std::vector<int> ids;
        for (const SaveMonsterData& e : entries) {
            ids.push_back(e.ID());
        }
        return ids;
    }

    MemoryKeyValueStore store;
    std::shared_ptr<LevelData> level;
    std::shared_ptr<MonstersDataBase> catalogue = SmallCatalogue();
};

}  // namespace mr::test
