/*
 * Finds the opposite limb for mirrored parts and lists the stored fields of a part.
 */
#include "player/figure/FigurePart.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

FigureLimb MirroredLimb(FigureLimb limb) {
    switch (limb) {
        case FigureLimb::ArmLeft:
            return FigureLimb::ArmRight;
        case FigureLimb::ArmRight:
            return FigureLimb::ArmLeft;
        case FigureLimb::LegLeft:
            return FigureLimb::LegRight;
        case FigureLimb::LegRight:
            return FigureLimb::LegLeft;
        case FigureLimb::WingLeft:
            return FigureLimb::WingRight;
        case FigureLimb::WingRight:
            return FigureLimb::WingLeft;
        // None, Head and Tail have no counterpart and come back unchanged, so mirroring twice
        // gives the first limb again.
        default:
            return limb;
    }
}

// These names are the keys in the recipe data, so renaming one means changing the data too.
void FigurePart::Fields(FieldVisitor& v) {
    v("Name", Name);
    v("Shape", Shape);
    v("Tint", Tint);
    v("Glow", Glow);
    v("Position", Position);
    v("Rotation", Rotation);
    v("Scale", Scale);
    v("Limb", Limb);
    v("Joint", Joint);
    v("Mirror", Mirror);
    v("Eye", Eye);
    v("FromForm", FromForm);
    v("ToForm", ToForm);
}

}  // namespace mr
