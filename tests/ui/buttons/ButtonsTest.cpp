/*
 * Checks two ways of triggering an ActionButton from elsewhere: a pointer press passed on by
 * PointerDownButton, and an operation looked up by name by OperationButton. CountingButton stands
 * at the receiving end and counts both in one field. ButtonRig puts it on a UI element that
 * scripted pointer input can hit, and Self feeds that object to the field loader as the reference.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/serialization/FieldContext.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "ui/buttons/ActionButton.h"
#include "ui/buttons/OperationButton.h"
#include "ui/buttons/PointerDownButton.h"

namespace mr {

// Counts its actions; its operation "Count" does the same.
class CountingButton final : public ActionButton {
    MR_COMPONENT(CountingButton)

public:
    int Actions = 0;
    void Action() override { ++Actions; }
    void Operations(OperationTable& table) override {
        // The entry captures this, so it may be called only while the button is alive.
        table.Add("Count", [this] { ++Actions; });
    }
};

namespace {

using test::UiTestScene;

// Resolves every reference to one object, as a scene would resolve a path to it.
struct Self final : LoadContext {
    SceneObject* Target;
    explicit Self(SceneObject* t) : Target(t) {}
    // The path is ignored, so "Punch" in the JSON below is only a readable label and no lookup by
    // name is tested.
    SceneObject* ResolveObject(const Json&) override { return Target; }
};

struct ButtonRig {
    UiTestScene scene;
    SceneObject* object = nullptr;
    CountingButton* target = nullptr;

    ButtonRig() {
        object =
            scene.Element(scene.canvas, "Punch", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        object->AddComponent<Image>();
        object->AddComponent<Button>();
        target = object->AddComponent<CountingButton>();
    }
    // A press held for two frames, then released over the button.
    void PressAndHold() {
        // The pointer position has to fall on the element created in the constructor. If that
        // element is moved or resized, these coordinates may need to change too.
        scene.Play(R"({"frame": 1, "x": 540, "y": 960, "down": true}
{"frame": 4, "x": 540, "y": 960, "down": false}
)",
                   3);
    }
};

TEST(PointerDownButton, FiresOnThePressAndNotForALockedButton) {
    ButtonRig rig;
    auto* down = rig.object->AddComponent<PointerDownButton>();
    // `_button` as a scene sets it: the counting button on the same object.
    Self context(rig.object);
    LoadFields(*down, Json{{"_button", "Punch"}}, context);
    rig.PressAndHold();
    EXPECT_EQ(1, rig.target->Actions) << "on the press, before any release";

    // The same press is repeated on a fresh rig with the target locked. The first half shows that
    // the press does land, so a count of zero here comes from the lock and not from a miss.
    ButtonRig locked;
    auto* lockedDown = locked.object->AddComponent<PointerDownButton>();
    Self lockedContext(locked.object);
    LoadFields(*lockedDown, Json{{"_button", "Punch"}}, lockedContext);
    locked.target->SetInteractable(false);
    locked.PressAndHold();
    EXPECT_EQ(0, locked.target->Actions);
}

TEST(OperationButton, CallsTheNamedOperationOfItsTargetOrSaysWhatIsMissing) {
    ButtonRig rig;
    SceneObject* control =
        rig.scene.Element(rig.scene.canvas, "Restart", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    control->AddComponent<Button>();
    auto* button = control->AddComponent<OperationButton>();
    Self context(rig.object);
    LoadFields(*button, Json{{"_target", "Punch"}, {"_operation", "Count"}}, context);
    button->Action();
    EXPECT_EQ(1, rig.target->Actions);
    LoadFields(*button, Json{{"_operation", "Missing"}}, context);
    // A try block is used instead of EXPECT_THROW because the message matters too: it must contain
    // the missing name in quotes. An exception of another type escapes the catch and still fails
    // the test.
    try {
        button->Action();
        ADD_FAILURE() << "called an operation nobody has";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("\"Missing\"")) << e.what();
    }
}

}  // namespace
}  // namespace mr
