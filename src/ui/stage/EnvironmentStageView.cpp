/*
 * Hands the asset's one field to the visitor under its key.
 */
#include "ui/stage/EnvironmentStageView.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void EnvironmentStageView::Fields(FieldVisitor& v) {
    v("Icon", Icon);
}

}  // namespace mr
