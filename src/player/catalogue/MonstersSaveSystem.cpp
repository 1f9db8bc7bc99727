/*
 * Keeps the player's owned monsters as a list of entries, each pairing a catalogue monster with
 * its ID and unlock level. A record starts either from the catalogue's start monsters or from the
 * stored text, which is parsed, bound to the catalogue by ID and checked before it is handed out.
 * Look-ups, additions and removals then go through the two Find overloads and work on the list in
 * memory. Only Save and Load write to the store.
 */
#include "player/catalogue/MonstersSaveSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "frame/save/LevelData.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/JsonText.h"
#include "platform/storage/IKeyValueStore.h"
#include "player/catalogue/MonstersDataBase.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// Null gives an empty name, so the error messages can be built without a monster.
std::string NameOf(const Monster* monster) {
    return monster ? monster->GetObject().Name() : std::string();
}

}  // namespace

MonstersSaveSystem::MonstersSaveSystem(IKeyValueStore& store,
                                       std::shared_ptr<const MonstersDataBase> dataBase,
                                       std::shared_ptr<const LevelData> levelData)
    : _store(&store), _dataBase(std::move(dataBase)), _levelData(std::move(levelData)) {
    // The members are tested because the parameters have already been moved from. The lines below
    // use both pointers, so the check has to come first.
    if (!_dataBase || !_levelData) {
        throw std::invalid_argument("MonstersSaveSystem needs a catalogue and the level data");
    }
    _dataBaseReference = _dataBase->ResourcePath();
    for (const MonsterData& entry : _dataBase->Data()) {
        if (entry.IsStartMonster()) {
            _unlocked.emplace_back(entry.Monster(), entry.ID(), PresentLevel());
        }
    }
}

void MonstersSaveSystem::Fields(FieldVisitor& v) {
    // Saving and loading both go through these keys; Load also matches "_dataBase" in its problem
    // texts, so a rename must be made there too.
    v("_unlocked", _unlocked);
    v("_dataBase", _dataBaseReference);
}

MonstersSaveSystem MonstersSaveSystem::Load(IKeyValueStore& store,
                                            std::shared_ptr<const MonstersDataBase> dataBase,
                                            std::shared_ptr<const LevelData> levelData) {
    // The pointers are passed as copies because they are used again below. This record is the
    // fallback for the paths that cannot use a stored one, and its constructor has thrown by now
    // if either pointer is null.
    MonstersSaveSystem record(store, dataBase, levelData);
    if (dataBase->Data().empty()) {
        // Without a catalogue (its file missing) the record would own nothing; stored, it
        // would be taken for the player's and no gate would offer a monster again.
        return record;
    }
    std::optional<IKeyValueStore::Value> stored = store.Get(SaveKey);
    if (!stored) {
        record.Save();
        return record;
    }
    std::string failure;
    if (const std::string* text = std::get_if<std::string>(&*stored)) {
        // The text is read into a second record, so a failure halfway through leaves the fallback
        // untouched.
        MonstersSaveSystem read(store, dataBase, levelData);
        // Drops the start monsters the constructor put in; otherwise they could hide that the
        // stored list lacks them.
        read._unlocked.clear();
        try {
            // Lenient, so a missing ID is noticed; the stored references are not relied on.
            LoadContext context;
            context.Lenient = true;
            LoadFields(read, ParseJsonText(*text), context);
            // Problems with the monster name or the catalogue path do not matter, since both are
            // replaced from the catalogue. What remains, such as a missing ID, makes the whole
            // record unreadable.
            std::erase_if(context.Problems, [](const std::string& problem) {
                return problem.find("<Monster>k__BackingField") != std::string::npos ||
                       problem.starts_with("_dataBase");
            });
            if (context.Problems.empty()) {
                // Loading may have overwritten the path with the stored one, so the present
                // catalogue's path is put back.
                read._dataBaseReference = dataBase->ResourcePath();
                // Binding must come before the record is returned, because GetMonster and
                // GetRandomMonster dereference the entries' monsters.
                read.Bind();
                if (read.OwnsStartMonsters()) {
                    return read;
                }
                failure = "it lacks start monsters of the catalogue";
            } else {
                failure = context.Problems.front();
            }
        } catch (const JsonTextError& e) {
            failure = e.what();
        } catch (const Json::exception& e) {
            failure = PlainJsonReason(e);
        } catch (const FieldError& e) {
            failure = e.what();
        }
        // The old text is set aside before the Save below overwrites it under SaveKey.
        store.SetString(UnreadableKey, *text);
    } else {
        failure = "a number, not a text";
        store.SetString(
            UnreadableKey,
            std::visit([](const auto& value) { return fmt::format("{}", value); }, *stored));
    }
    Log::Warning(
        "monster ownership record \"{}\" is unreadable ({}); a new one with the start "
        "monsters replaces it",
        SaveKey, failure);
    record.Save();
    return record;
}

void MonstersSaveSystem::Bind() {
    // Unknown IDs go first, because the catalogue's GetMonster throws for an ID it lacks.
    std::erase_if(_unlocked, [this](const SaveMonsterData& entry) {
        return !_dataBase->Contains(entry.ID());
    });
    for (SaveMonsterData& entry : _unlocked) {
        entry._monster = &_dataBase->GetMonster(entry.ID());
    }
}

bool MonstersSaveSystem::OwnsStartMonsters() const {
    // Compares by ID, and holds for a catalogue that marks no start monsters.
    return std::ranges::all_of(_dataBase->Data(), [this](const MonsterData& entry) {
        return !entry.IsStartMonster() || Find(entry.ID()) != nullptr;
    });
}

void MonstersSaveSystem::Save() {
    _store->SetString(SaveKey, SaveFields(*this).dump());
}

int MonstersSaveSystem::PresentLevel() const {
    return _levelData->LevelSerialNumber;
}

const SaveMonsterData* MonstersSaveSystem::Find(int id) const {
    for (const SaveMonsterData& entry : _unlocked) {
        if (entry.ID() == id) {
            return &entry;
        }
    }
    return nullptr;
}

const SaveMonsterData* MonstersSaveSystem::Find(const Monster* monster) const {
    // An entry not yet bound has a null monster, so without this check a search for null could
    // match it.
    if (monster == nullptr) {
        return nullptr;
    }
    for (const SaveMonsterData& entry : _unlocked) {
        if (entry.Monster() == monster) {
            return &entry;
        }
    }
    return nullptr;
}

bool MonstersSaveSystem::Contains(int id) const {
    return Find(id) != nullptr;
}

bool MonstersSaveSystem::Contains(const Monster* monster) const {
    return Find(monster) != nullptr;
}

void MonstersSaveSystem::Add(int id) {
    // The catalogue is asked first because GetMonster would throw for an unknown ID; the second
    // test keeps an ID from being listed twice.
    if (_dataBase->Contains(id) && !Contains(id)) {
        _unlocked.emplace_back(&_dataBase->GetMonster(id), id, PresentLevel());
    }
}

void MonstersSaveSystem::Add(Monster* monster) {
    if (_dataBase->Contains(monster) && !Contains(monster)) {
        _unlocked.emplace_back(monster, _dataBase->GetID(monster), PresentLevel());
    }
}

void MonstersSaveSystem::Remove(int id) {
    if (const SaveMonsterData* entry = Find(id)) {
        // Find returns a pointer into the list, so its distance from the first element is the
        // index: the third entry gives 2. Erasing makes pointers to that entry and the later ones
        // invalid.
        _unlocked.erase(_unlocked.begin() + (entry - _unlocked.data()));
    }
}

void MonstersSaveSystem::Remove(const Monster* monster) {
    if (const SaveMonsterData* entry = Find(monster)) {
        _unlocked.erase(_unlocked.begin() + (entry - _unlocked.data()));
    }
}

Monster& MonstersSaveSystem::GetMonster(int id) const {
    if (const SaveMonsterData* entry = Find(id)) {
        return *entry->Monster();
    }
    // The ID is not owned by now; the catalogue only decides which of the two errors fits.
    if (_dataBase->Contains(id)) {
        throw std::invalid_argument("This ID is not bought: " + std::to_string(id));
    }
    throw std::invalid_argument("This ID is incorrect: " + std::to_string(id));
}

int MonstersSaveSystem::GetID(const Monster* monster) const {
    if (const SaveMonsterData* entry = Find(monster)) {
        return entry->ID();
    }
    if (_dataBase->Contains(monster)) {
        throw std::invalid_argument("This Monster is not bought: " + NameOf(monster));
    }
    throw std::invalid_argument("This Monster is not exists: " + NameOf(monster));
}

size_t MonstersSaveSystem::RandomIndex(Random& random) const {
    // An empty list has no valid index to draw, so it is refused before the draw.
    if (_unlocked.empty()) {
        throw std::out_of_range("no monster is owned to choose from");
    }
    return static_cast<size_t>(random.Range(0, static_cast<int>(_unlocked.size())));
}

Monster& MonstersSaveSystem::GetRandomMonster(Random& random) const {
    return *_unlocked[RandomIndex(random)].Monster();
}

int MonstersSaveSystem::GetRandomID(Random& random) const {
    return _unlocked[RandomIndex(random)].ID();
}

void MonstersSaveSystem::ExpireUnlocks(int levelsDuration) {
    // Remove erases from _unlocked, which would upset a loop running over it, so the loop walks a
    // copy.
    const std::vector<SaveMonsterData> snapshot = _unlocked;
    for (const SaveMonsterData& entry : snapshot) {
        const MonsterData& data = _dataBase->GetMonsterData(&_dataBase->GetMonster(entry.ID()));
        // The limit itself is still allowed: with a duration of 3, a monster unlocked at level 5
        // stays at level 8 and goes at level 9.
        if (!data.IsStartMonster() && PresentLevel() - entry.UnlockLevel() > levelsDuration) {
            Remove(entry.ID());
        }
    }
}

std::vector<SaveMonsterData> MonstersSaveSystem::ByUnlockLevel() const {
    // Sorts a copy, so the record keeps the order in which monsters were added.
    std::vector<SaveMonsterData> sorted = _unlocked;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SaveMonsterData& a, const SaveMonsterData& b) {
                         return a.UnlockLevel() < b.UnlockLevel();
                     });
    return sorted;
}

}  // namespace mr
