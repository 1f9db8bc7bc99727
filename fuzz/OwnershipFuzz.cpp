// The monster ownership record under "MonstersSaveSystem": any text loads as a record (the
// stored one or a new one) with the start monsters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzData.h"
#include "frame/save/LevelData.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/catalogue/MonstersSaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::UseGameData();
    mr::Log::SetMinimumLevel(mr::Log::Level::Error);
    static const std::shared_ptr<mr::MonstersDataBase> catalogue = mr::MonstersDataBase::Load();
    auto level = std::make_shared<mr::LevelData>();
    mr::MemoryKeyValueStore store;
    store.SetString(mr::MonstersSaveSystem::SaveKey, std::string(mr::fuzz::Text(data, size)));
    mr::MonstersSaveSystem record = mr::MonstersSaveSystem::Load(store, catalogue, level);
    if (record.Unlocked().empty()) {
        std::abort();  // the start monsters are always owned
    }
    return 0;
}
