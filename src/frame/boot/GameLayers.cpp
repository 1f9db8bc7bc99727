/*
 * Builds the layer table once and hands the same table to every set of world options made here.
 */
#include "frame/boot/GameLayers.h"

namespace mr {

const PhysicsLayers& GameLayers() {
    // A function-local static: the lambda runs on the first call, and later calls return the same
    // table.
    static const PhysicsLayers table = [] {
        PhysicsLayers layers;
        layers.Name(0, "Default")
            .Name(5, "ScreenModel")  // the monster shown on the unlock screen
            .Name(7, "Wall")
            .Name(8, "Block")
            .Name(11, "Debris")
            .Name(12, "EnemyFigure")
            .Name(13, "EnemyBones")
            .Name(14, "RunnerBody")  // the runner's solid capsule
            .Name(15, "WallPiece")
            .Name(16, "Boss");
        // Pairs use the names given above; "Wall" with itself keeps walls from touching each
        // other.
        layers.Ignore("Wall", "Block")
            .Ignore("Wall", "Wall")
            .Ignore("Block", "Debris")
            .Ignore("EnemyFigure", "EnemyBones")
            .Ignore("WallPiece", "Boss");
        return layers;
    }();
    return table;
}

WorldOptions GameWorldOptions(IKeyValueStore* store, uint64_t seed) {
    return WorldOptions(store, seed, GameLayers());
}

}  // namespace mr
