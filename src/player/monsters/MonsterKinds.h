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
MR_MONSTER_KIND(HollowMonkBig);
MR_MONSTER_KIND(HollowMonkMidle);
MR_MONSTER_KIND(HollowMonkSmall);
MR_MONSTER_KIND(EvilSantaBig);
MR_MONSTER_KIND(EvilSantMidle);
MR_MONSTER_KIND(EvilSantaSmall);
MR_MONSTER_KIND(ClockworkBruteBig);
MR_MONSTER_KIND(ClockworkBruteMidle);
MR_MONSTER_KIND(ClockworkBruteSmall);
MR_MONSTER_KIND(MossSulkerBig);
MR_MONSTER_KIND(MossSulkerMidle);
MR_MONSTER_KIND(MossSulkerSmall);
MR_MONSTER_KIND(ModestBig);
MR_MONSTER_KIND(ModestMidle);
MR_MONSTER_KIND(ModestSmall);
MR_MONSTER_KIND(PampkBig);
MR_MONSTER_KIND(PampkMidle);
MR_MONSTER_KIND(PampkSmall);
MR_MONSTER_KIND(RibbonImpBig);
MR_MONSTER_KIND(RibbonImpMidle);
MR_MONSTER_KIND(RibbonImpSmall);
MR_MONSTER_KIND(NightCrowBig);
MR_MONSTER_KIND(NightCrowMidle);
MR_MONSTER_KIND(NightCrowSmall);
MR_MONSTER_KIND(SantaBig);
MR_MONSTER_KIND(SantaMidle);
MR_MONSTER_KIND(SantaSmall);
MR_MONSTER_KIND(BoneWalkerBig);
MR_MONSTER_KIND(BoneWalkerMidle);
MR_MONSTER_KIND(BoneWalkerSmall);
MR_MONSTER_KIND(StormHoundBig);
MR_MONSTER_KIND(StormHoundMidle);
MR_MONSTER_KIND(StormHoundSmall);
MR_MONSTER_KIND(CinderHuskBig);
MR_MONSTER_KIND(CinderHuskMidle);
MR_MONSTER_KIND(CinderHuskSmall);
MR_MONSTER_KIND(WyvernBig);
MR_MONSTER_KIND(WyvernMidle);
MR_MONSTER_KIND(WyvernSmall);

#undef MR_MONSTER_KIND

}  // namespace mr
