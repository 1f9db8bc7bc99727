#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/resources/Asset.h"
#include "player/catalogue/MonsterData.h"

namespace mr {

class Monster;
class World;

// The monster catalogue: every monster the game knows, in catalogue order, read from the data
// asset "MonstersDataBase". Look-ups by ID or by monster take the first matching entry.
//
// Each entry's template is copied once onto a shelf the catalogue owns: an inactive object
// tree in a world of its own, so the copies never run. Gates and the unlock screen read their
// kinds and views; a copy lives exactly as long as its catalogue. The shelf is filled on the
// first look-up (at once for `Load`); a template without a Monster on its root is refused then.
class MonstersDataBase final : public Asset {
public:
    static constexpr const char* ResourceName = "MonstersDataBase";

    MonstersDataBase();
    explicit MonstersDataBase(std::vector<MonsterData> data);
    ~MonstersDataBase() override;
    MonstersDataBase(const MonstersDataBase&) = delete;
    MonstersDataBase& operator=(const MonstersDataBase&) = delete;

    // The shared catalogue under "MonstersDataBase"; a new empty one when there is no such
    // asset. A bad asset throws ResourceError (or std::invalid_argument for a bad entry).
    static std::shared_ptr<MonstersDataBase> Load();

    const std::vector<MonsterData>& Data() const;

    // Whether this very entry is one of the catalogue's.
    bool Contains(const MonsterData& data) const;
    bool Contains(int id) const;
    // Whether some entry's monster is this copy (null: false).
    bool Contains(const Monster* monster) const;

    // Throws std::invalid_argument "Invalid ID: <id>".
    Monster& GetMonster(int id) const;
    // Throws std::invalid_argument "Invalid Monster: <name (kind)>", empty for no monster.
    const MonsterData& GetMonsterData(const Monster* monster) const;
    // Throws std::invalid_argument "Invalid Monster: <object name>".
    int GetID(const Monster* monster) const;

    void Fields(FieldVisitor& v) override;

private:
    // Frees every shelf; runs at exit, before the engine's handle table ends.
    static void ReleaseShelves();
    // Fills the shelf on first use.
    const std::vector<MonsterData>& Entries() const;
    const MonsterData* Find(const Monster* monster) const;

    mutable std::vector<MonsterData> _data;
    mutable std::unique_ptr<World> _shelf;
};

}  // namespace mr
