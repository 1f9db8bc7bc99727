/*
 * Hands a monster view's name and display model to the field visitor.
 */
#include "player/monsters/MonsterView.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void MonsterView::Fields(FieldVisitor& v) {
    v("Name", Name);
    v("MonsterModel", MonsterModel);
}

}  // namespace mr
