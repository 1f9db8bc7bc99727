#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace mr::test {

// Records every notice it gets into a shared journal as "<object>.<notice>".
class Recorder : public Component {
    MR_COMPONENT(Recorder)

public:
    // Where notices go when no journal is set (copies made from templates).
    static inline std::vector<std::string>* SharedJournal = nullptr;

    std::vector<std::string>* Journal = nullptr;
    int Order = 0;
    bool RecordFixedUpdate = false;  // off by default: fixed steps depend on frame timing
    std::function<void(Recorder&)> OnUpdate;

    int ExecutionOrder() const override { return Order; }
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (OnUpdate) {
            OnUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        if (RecordFixedUpdate) {
            Note("FixedUpdate");
        }
    }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* notice) {
        if (auto* j = Journal ? Journal : SharedJournal) {
            j->push_back(Name() + "." + notice);
        }
    }
};

// Adds a recorder whose creation notices (delivered inside AddComponent) reach `journal` too.
inline Recorder* AddRecorder(SceneObject* object, std::vector<std::string>& journal) {
    Recorder::SharedJournal = &journal;
    auto* recorder = object->AddComponent<Recorder>();
    Recorder::SharedJournal = nullptr;
    recorder->Journal = &journal;
    return recorder;
}

// Journal entries that end with the given notice, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& journal,
                                     const std::string& notice) {
    std::vector<std::string> out;
    for (const auto& e : journal) {
        if (e.size() > notice.size() &&
            e.compare(e.size() - notice.size(), notice.size(), notice) == 0 &&
            e[e.size() - notice.size() - 1] == '.') {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace mr::test
