/*
 * Lets the instance that wins the place run OnAwake and has the world destroy a latecomer; the
 * winner leaves its parent before KeepAcrossScenes, which throws for a child object.
 */
#include "platform/core/Singleton.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

void SingletonComponent::Fields(FieldVisitor& v) {
    v("_keepAcrossScenes", _keepAcrossScenes);
}

void SingletonComponent::Awake() {
    if (!Claim()) {
        GetWorld().Destroy(this);
        return;
    }
    if (_keepAcrossScenes) {
        if (GetObject().Parent() != nullptr) {
            GetObject().SetParent(nullptr);
        }
        GetWorld().KeepAcrossScenes(&GetObject());
    }
    OnAwake();
}

}  // namespace mr
