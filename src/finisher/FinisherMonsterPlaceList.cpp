/*
 * Maps the list and its entries to their serialized keys; the list is stored under
 * "FinisherMonsterPlaces" although its member is _places.
 */
#include "finisher/FinisherMonsterPlaceList.h"

#include "platform/scene/Template.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

void FinisherMonsterPlace::Fields(FieldVisitor& v) {
    v("Monster", Monster);
    v("Height", Height);
}

void FinisherMonsterPlaceList::Fields(FieldVisitor& v) {
    v("FinisherMonsterPlaces", _places);
}

}  // namespace mr
