/*
 * Moves the game record between the progress service and the key-value store, with SavedGameText
 * doing the conversion. Save writes the record as it stands at that moment. Load sorts the stored
 * value into absent, unusable, repaired or whole, and copies the original aside in the two middle
 * cases.
 */
#include "frame/save/SaveLoadService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>
#include <variant>

#include "frame/save/GameData.h"
#include "frame/save/SavedGameText.h"
#include "platform/log/Log.h"
#include "platform/storage/IKeyValueStore.h"

namespace mr {

SaveLoadService::SaveLoadService(std::shared_ptr<IProgressService> progressService,
                                 IKeyValueStore& store)
    : _progressService(std::move(progressService)), _store(store) {
    if (!_progressService) {
        throw std::invalid_argument("SaveLoadService needs a progress service");
    }
}

void SaveLoadService::Save() {
    std::shared_ptr<GameData> game = _progressService->GameData();
    if (!game) {
        throw std::logic_error("nothing to save: the progress service holds no game record");
    }
    _store.SetString(Key, SavedGameText::Write(*game));
}

std::shared_ptr<GameData> SaveLoadService::Load() {
    std::optional<IKeyValueStore::Value> stored = _store.Get(Key);
    if (!stored) {
        return nullptr;
    }
    // The store also holds values that are not text. Such a value cannot be parsed, so it is kept
    // in printed form: a stored 42 becomes "42".
    const std::string* text = std::get_if<std::string>(&*stored);
    if (text == nullptr) {
        std::string shown = std::visit([](auto v) { return fmt::format("{}", v); }, *stored);
        _store.SetString(UnreadableKey, shown);
        Log::Warning(
            "saved game \"{}\" is unreadable (a number, not a text); kept under \"{}\", a new "
            "game starts",
            Key, UnreadableKey);
        return nullptr;
    }
    SavedGameText::ReadResult read = SavedGameText::Read(*text);
    if (!read.Data) {
        // Copied before returning, because the caller's next Save overwrites the text under the
        // main key.
        _store.SetString(UnreadableKey, *text);
        Log::Warning("saved game \"{}\" is unreadable ({}); kept under \"{}\", a new game starts",
                     Key, read.Failure, UnreadableKey);
        return nullptr;
    }
    // The record is usable here, but some members were reset or dropped. The main key keeps the
    // old text until the next Save.
    if (!read.Replaced.empty()) {
        _store.SetString(UnreadableKey, *text);
        Log::Warning("saved game \"{}\" repaired, original kept under \"{}\": {}", Key,
                     UnreadableKey, fmt::join(read.Replaced, "; "));
    }
    return read.Data;
}

}  // namespace mr
