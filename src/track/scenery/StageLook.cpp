/*
 * Names the serialized fields of a stage's look and of its props. Each string is the name a value
 * goes by in the data, so it has to change together with the assets that use it.
 */
#include "track/scenery/StageLook.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void StageProp::Fields(FieldVisitor& v) {
    v("Name", Name);
    v("Weight", Weight);
    v("Parts", Parts);
}

void StageLook::Fields(FieldVisitor& v) {
    v("SkyTop", SkyTop);
    v("SkyHorizon", SkyHorizon);
    v("SkyBottom", SkyBottom);
    v("FogColor", FogColor);
    v("FogDensity", FogDensity);
    v("GroundColor", GroundColor);
    v("RoadColor", RoadColor);
    v("EdgeColor", EdgeColor);
    v("Props", Props);
    v("PropSpacing", PropSpacing);
    v("PropDistance", PropDistance);
    v("EmptyShare", EmptyShare);
}

}  // namespace mr
