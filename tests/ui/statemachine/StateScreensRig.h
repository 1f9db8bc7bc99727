#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr::test {

// A screen that journals its Enter and Exit as "<object>.Enter" / "<object>.Exit"; `OnEnter`
// runs inside Enter after the base has shown it (a screen that moves straight on).
class JournalScreen : public UIScreenState {
    MR_COMPONENT(JournalScreen)

public:
    std::vector<std::string>* Journal = nullptr;
    std::function<void()> OnEnter;

    void Enter() override {
        Note("Enter");
        UIScreenState::Enter();
        if (OnEnter) {
            OnEnter();
        }
    }
    void Exit() override {
        Note("Exit");
        UIScreenState::Exit();
    }

protected:
    void Note(const char* what) {
        if (Journal != nullptr) {
            Journal->push_back(Name() + "." + what);
        }
    }
};

// A second kind, so a table can hold two journaling screens.
class OtherJournalScreen final : public JournalScreen {
    MR_COMPONENT(OtherJournalScreen)
};

// A screen entered with a score.
class ScoreScreen final : public JournalScreen, public IParameterState<int> {
    MR_COMPONENT(ScoreScreen)

public:
    using JournalScreen::Enter;
    void Enter(int score) override {
        Note(("Enter(" + std::to_string(score) + ")").c_str());
        Show();
    }
};

// Screens on objects with a canvas group, in one world.
struct StateScreensRig {
    World world;

    template <class T>
    T* Screen(const std::string& name, std::vector<std::string>* journal = nullptr) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasGroup>();
        T* screen = object->AddComponent<T>();
        if constexpr (std::is_base_of_v<JournalScreen, T>) {
            screen->Journal = journal;
        }
        return screen;
    }
    static CanvasGroup& Group(UIScreenState& screen) {
        return *screen.GetObject().GetComponent<CanvasGroup>();
    }
};

}  // namespace mr::test
