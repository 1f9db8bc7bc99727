#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace mr::test {

// Journals the contact notices of its object as "<notice> <other object>".
class ContactLog : public Component {
    MR_COMPONENT(ContactLog)

public:
    std::vector<std::string> Entries;
    std::vector<Collision> Collisions;  // copies of the collision notices, in order

    // Entries of one kind ("Enter", "Stay", "Exit", "CollisionEnter", "CollisionExit").
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : Entries) {
            n += e.rfind(kind + " ", 0) == 0;
        }
        return n;
    }

protected:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.Other);
        Collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override {
        Note("CollisionExit", *c.Other);
        Collisions.push_back(c);
    }

private:
    void Note(const char* kind, Collider& other) {
        Entries.push_back(std::string(kind) + " " + other.GetObject().Name());
    }
};

// A world stepping physics once per frame of 1/60 s.
struct PhysicsScene {
    static constexpr float Step = 1.0f / 60.0f;
    World world;

    explicit PhysicsScene(uint64_t seed = 0) : world(WorldOptions{nullptr, seed}) {
        world.GetTime().SetFixedDeltaTime(Step);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Step);
        }
    }
    template <class C>
    C* Add(const std::string& name, const Vec3& position, SceneObject* parent = nullptr) {
        SceneObject* o = world.CreateObject(name, parent);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<C>();
    }
};

}  // namespace mr::test
