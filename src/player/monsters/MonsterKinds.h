#pragma once

#include "player/monsters/Monster.h"

namespace mr {

// The monster kinds. A kind adds nothing to `Monster`: the class itself is the difference,
// and gates compare kinds by dynamic type to find the player's own body of a kind.
// `Boy` is the player's start form; every family comes in three sizes.
#define MR_MONSTER_KIND(Kind)           \
    class Kind final : public Monster { \
        MR_COMPONENT(Kind)              \
    }

MR_MONSTER_KIND(Boy);
MR_MONSTER_KIND(AhrimanBig);
MR_MONSTER_KIND(AhrimanMidle);
MR_MONSTER_KIND(AhrimanSmall);
MR_MONSTER_KIND(CenobiteBig);
MR_MONSTER_KIND(CenobiteMidle);
MR_MONSTER_KIND(CenobiteSmall);
MR_MONSTER_KIND(EvilSantaBig);
MR_MONSTER_KIND(EvilSantMidle);
MR_MONSTER_KIND(EvilSantaSmall);
MR_MONSTER_KIND(FredyFnafBig);
MR_MONSTER_KIND(FredyFnafMidle);
MR_MONSTER_KIND(FredyFnafSmall);
MR_MONSTER_KIND(GrinchBig);
MR_MONSTER_KIND(GrinchMidle);
MR_MONSTER_KIND(GrinchSmall);
MR_MONSTER_KIND(ModestBig);
MR_MONSTER_KIND(ModestMidle);
MR_MONSTER_KIND(ModestSmall);
MR_MONSTER_KIND(PampkBig);
MR_MONSTER_KIND(PampkMidle);
MR_MONSTER_KIND(PampkSmall);
MR_MONSTER_KIND(PoppyBig);
MR_MONSTER_KIND(PoppyMidle);
MR_MONSTER_KIND(PoppySmall);
MR_MONSTER_KIND(SCP49Big);
MR_MONSTER_KIND(SCP49Midle);
MR_MONSTER_KIND(SCP49Small);
MR_MONSTER_KIND(SantaBig);
MR_MONSTER_KIND(SantaMidle);
MR_MONSTER_KIND(SantaSmall);
MR_MONSTER_KIND(SkellingtonBig);
MR_MONSTER_KIND(SkellingtonMidle);
MR_MONSTER_KIND(SkellingtonSmall);
MR_MONSTER_KIND(VenomBig);
MR_MONSTER_KIND(VenomMidle);
MR_MONSTER_KIND(VenomSmall);
MR_MONSTER_KIND(WitherBig);
MR_MONSTER_KIND(WitherMidle);
MR_MONSTER_KIND(WitherSmall);
MR_MONSTER_KIND(WyvernBig);
MR_MONSTER_KIND(WyvernMidle);
MR_MONSTER_KIND(WyvernSmall);

#undef MR_MONSTER_KIND

}  // namespace mr
