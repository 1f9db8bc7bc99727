/*
 * Holds the monster entries and, on first read, gives each one a monster to stand for it.
 * `Entries` instantiates the templates under an inactive root in a private world, the shelf, and
 * binds each entry to its copy. The lookups go through `Entries`, so they see bound entries. A
 * process-wide list of catalogues with shelves lets one exit handler drop the shelves while the
 * engine's handle table still exists.
 */
#include "player/catalogue/MonstersDataBase.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// The catalogues that have a shelf. Left to the end of the process on purpose: catalogues
// also end during static destruction (the resource cache is a static).
std::vector<const MonstersDataBase*>& Shelved() {
    static auto* shelved = new std::vector<const MonstersDataBase*>();
    return *shelved;
}

std::string TextOf(const Monster* monster) {
    if (monster == nullptr) {
        return "";
    }
    return monster->GetObject().Name() + " (" + std::string(monster->TypeName()) + ")";
}

}  // namespace

MonstersDataBase::MonstersDataBase() = default;

// Entries are not checked here; a missing template or monster shows on the first read.
MonstersDataBase::MonstersDataBase(std::vector<MonsterData> data) : _data(std::move(data)) {}

MonstersDataBase::~MonstersDataBase() {
    // Keeps `ReleaseShelves` from reaching a destroyed catalogue; one without a shelf is not in
    // the list, and nothing is erased.
    std::erase(Shelved(), this);
}

void MonstersDataBase::ReleaseShelves() {
    for (const MonstersDataBase* catalogue : Shelved()) {
        catalogue->_shelf.reset();
    }
    // Emptied together with the shelves, so the list again names just the catalogues that have
    // one.
    Shelved().clear();
}

std::shared_ptr<MonstersDataBase> MonstersDataBase::Load() {
    const std::filesystem::path file = DataFolder::Resolve("resources", ResourceName, ".json");
    if (!std::filesystem::exists(file)) {
        // A missing file counts as an empty catalogue, made anew on each call and not taken from
        // the resource cache.
        return std::make_shared<MonstersDataBase>();
    }
    std::shared_ptr<MonstersDataBase> loaded = Resources::Load<MonstersDataBase>(ResourceName);
    // Builds the shelf now, so that a bad entry throws while loading and not at some later lookup.
    loaded->Entries();
    return loaded;
}

void MonstersDataBase::Fields(FieldVisitor& v) {
    v("_data", _data);
}

const std::vector<MonsterData>& MonstersDataBase::Data() const {
    return Entries();
}

const std::vector<MonsterData>& MonstersDataBase::Entries() const {
    if (_shelf || _data.empty()) {
        return _data;
    }
    // Built in a local and handed to `_shelf` only after every entry is bound. If an entry throws,
    // the half-filled world is destroyed, `_shelf` stays null and the next read starts again from
    // entry 0.
    auto shelf = std::make_unique<World>();
    SceneObject* root = shelf->CreateObject(ResourceName);
    root->SetActive(false);  // nothing on the shelf ever runs
    for (size_t i = 0; i < _data.size(); ++i) {
        MonsterData& entry = _data[i];
        const std::string where = "MonstersDataBase entry " + std::to_string(i) + " (ID " +
                                  std::to_string(entry.ID()) + ")";
        if (!entry._monster) {
            throw std::invalid_argument(where + " has no _monster template");
        }
        SceneObject* copy = shelf->Instantiate(*entry._monster, root);
        Monster* monster = copy->GetComponent<Monster>();
        if (monster == nullptr) {
            throw std::invalid_argument(where + ": template \"" + entry._monster->Name() +
                                        "\" has no Monster on its root");
        }
        entry._bound = monster;
    }
    // Shelves hold engine handles, and a cached catalogue would otherwise end after the handle
    // table at exit. Registered once a shelf exists, so once the handle table does: the call
    // runs before the table ends.
    static const bool releasedAtExit = std::atexit(&MonstersDataBase::ReleaseShelves) == 0;
    if (!releasedAtExit) {
        throw std::runtime_error("MonstersDataBase: cannot register the shelf release at exit");
    }
    _shelf = std::move(shelf);
    Shelved().push_back(this);
    return _data;
}

bool MonstersDataBase::Contains(const MonsterData& data) const {
    for (const MonsterData& entry : Entries()) {
        // Compares addresses, so a copy of an entry is not contained even if its ID is equal.
        if (&entry == &data) {
            return true;
        }
    }
    return false;
}

bool MonstersDataBase::Contains(int id) const {
    for (const MonsterData& entry : Entries()) {
        if (entry.ID() == id) {
            return true;
        }
    }
    return false;
}

bool MonstersDataBase::Contains(const Monster* monster) const {
    return Find(monster) != nullptr;
}

// Matches the shelf's own copies by pointer. A monster in a running scene is not found, even if it
// was made from the same template; use one obtained from this catalogue.
const MonsterData* MonstersDataBase::Find(const Monster* monster) const {
    if (monster == nullptr) {
        return nullptr;
    }
    for (const MonsterData& entry : Entries()) {
        if (entry.Monster() == monster) {
            return &entry;
        }
    }
    return nullptr;
}

Monster& MonstersDataBase::GetMonster(int id) const {
    for (const MonsterData& entry : Entries()) {
        // Nothing here rejects duplicate IDs; the first entry in order wins.
        if (entry.ID() == id) {
            return *entry.Monster();
        }
    }
    throw std::invalid_argument("Invalid ID: " + std::to_string(id));
}

const MonsterData& MonstersDataBase::GetMonsterData(const Monster* monster) const {
    if (const MonsterData* entry = Find(monster)) {
        return *entry;
    }
    throw std::invalid_argument("Invalid Monster: " + TextOf(monster));
}

// An unknown monster throws instead of returning a special value, since 0 is also the ID of a
// default entry.
int MonstersDataBase::GetID(const Monster* monster) const {
    if (const MonsterData* entry = Find(monster)) {
        return entry->ID();
    }
    throw std::invalid_argument("Invalid Monster: " +
                                (monster ? monster->GetObject().Name() : std::string()));
}

}  // namespace mr
