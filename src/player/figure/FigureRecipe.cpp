/*
 * Names the stored fields of a figure recipe.
 */
#include "player/figure/FigureRecipe.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void FigureRecipe::Fields(FieldVisitor& v) {
    v("Parts", Parts);
    v("Stride", Stride);
}

}  // namespace mr
