#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

// The base of a component of which the app has one instance. The first one created holds the
// place; one created while it lives (its scene loaded again) removes itself at once and never
// gets `OnAwake`. The instance's object is kept across scene loads while `_keepAcrossScenes`
// is on (the default); a kept object is moved to the roots first, as only roots can be kept.
class SingletonComponent : public Component {
public:
    void Fields(FieldVisitor& v) override;

protected:
    // The creation notice of the instance that holds the place; runs once per instance.
    virtual void OnAwake() {}
    // Takes the place when it is free; false when another live instance holds it.
    virtual bool Claim() = 0;

private:
    void Awake() final;

    bool _keepAcrossScenes = true;
};

template <class T>
class Singleton : public SingletonComponent {
public:
    // The app's instance, or null while there is none.
    static T* Instance() { return _instance.Get(); }

protected:
    bool Claim() final {
        T* current = _instance.Get();
        if (current != nullptr && current != this && !current->IsDestroyRequested()) {
            return false;
        }
        _instance = static_cast<T*>(this);
        return true;
    }

private:
    inline static ObjectRef<T> _instance;
};

}  // namespace mr
