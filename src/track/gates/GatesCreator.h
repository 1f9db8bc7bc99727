#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "player/catalogue/MonstersSaveSystem.h"

namespace mr {

class Gate;

// Fills a group of gates from the player's unlocked monsters, the most recently unlocked
// first, after expiring the unlocks older than `_monsterUnlockLevelsDuration` levels (in its
// own copy of the ownership record, never saved). Before its first frame it loads the
// catalogue and the record for the scene's Level. Gates beyond the number of unlocked
// monsters stay empty.
class GatesCreator : public Component {
    MR_COMPONENT(GatesCreator)

public:
    // The fill itself, from a loaded record, which the creator keeps.
    void Fill(MonstersSaveSystem saveSystem);
    const std::vector<ObjectRef<Gate>>& Gates() const { return _gates; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    int _monsterUnlockLevelsDuration = 3;
    std::vector<ObjectRef<Gate>> _gates;
    std::unique_ptr<MonstersSaveSystem> _saveSystem;
};

}  // namespace mr
