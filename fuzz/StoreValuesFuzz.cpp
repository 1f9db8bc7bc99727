// The store's values as the game reads them at a level start: the saved game, the money and
// the ad timer each set from the input (as text, and as a number made of its first bytes).
// The game must read every one without throwing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzData.h"
#include "economy/money/PlayerMoney.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/StoredValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mr::fuzz::UseGameData();
    mr::Log::SetMinimumLevel(mr::Log::Level::Error);
    const std::string text(mr::fuzz::Text(data, size));
    int number = 0;
    std::memcpy(&number, data, size < sizeof(number) ? size : sizeof(number));
    for (int form = 0; form < 2; ++form) {
        mr::MemoryKeyValueStore store;
        for (const char* key : {"GameData", "PlayerMoney", "lastIntTime"}) {
            if (form == 0) {
                store.SetString(key, text);
            } else {
                store.SetInt(key, number);
            }
        }
        mr::SaveLoadService saves(std::make_shared<mr::ProgressService>(), store);
        saves.Load();
        mr::PlayerMoney money(store);
        money.Add(number < 0 ? 0 : number);
        mr::ReadOwnedFloat(store, "lastIntTime", 0.0f);
    }
    return 0;
}
