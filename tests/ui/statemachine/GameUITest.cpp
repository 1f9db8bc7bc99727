/*
 * Writes whole level scenes as JSON, loads them and checks how the screens listed in GameUI become
 * a state machine and how the buttons on them reach it. Each test assembles screens and buttons
 * with the string helpers, loads the file and steps the world one frame at a time. With a valid
 * scene the machine can be fetched from the service container right after the load, but no screen
 * is active until the first frame runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TempDir.h"
#include "frame/boot/GameLayers.h"
#include "frame/services/Services.h"
#include "movement/input/PlayerMove.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "ui/buttons/ContinueButton.h"
#include "ui/buttons/EnterStateButton.h"
#include "ui/buttons/GameStartButton.h"
#include "ui/screens/GameLoopScreenState.h"
#include "ui/screens/LooseMenuScreenState.h"
#include "ui/screens/MainMenuScreenState.h"
#include "ui/statemachine/GameUI.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// A level scene file written for the test: the game's runner, a level and a UI whose screens
// are given as JSON objects.
class GameUITest : public testing::Test {
protected:
    // The scene list gives loads by index a target; the continue button's test ends in scene 1.
    void SetUp() override { _world.SetSceneList(SceneList::LoadDefault()); }

    // `states` is a JSON array of object paths and `screens` a comma-separated run of objects.
    // Both are spliced in unescaped, so they must already be valid JSON. Each call overwrites the
    // same file.
    std::string WriteLevel(const std::string& states, const std::string& screens) {
        const std::filesystem::path file = _dir.Path() / "UiLevel.json";
        // The stream is a temporary, destroyed at the end of this statement, so the file is closed
        // before its path is returned for loading.
        std::ofstream(file) << R"({"objects": [
            {"name": "LevelBootstrapper",
             "components": [{"type": "LevelBootstrapper", "_levelEndHandler": "Level"}]},
            {"name": "Level", "components": [{"type": "Level"}, {"type": "LevelEndHandler"}]},
            {"template": "PlayerRunner"},
            {"name": "UI",
             "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                            {"type": "GameUI", "_states": )"
                            << states << R"(, "_gameEndScreenHandler": "UI"},
                            {"type": "GameEndScreenHandler"}],
             "children": [)" << screens
                            << "]}]}";
        return file.string();
    }
    // `children` takes comma-separated objects; left empty, it gives an empty array. `active` sets
    // the object's starting state in the scene.
    static std::string Screen(const std::string& name, const std::string& type,
                              const std::string& children = "", bool active = true) {
        return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                   {"type": ")" +
               type + R"("}], "children": [)" + children + "]}";
    }
    // The text puts a comma before `components`, so at least one component has to be given; an
    // empty string would leave a trailing comma.
    static std::string ButtonObject(const std::string& name, const std::string& components) {
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
                   {"type": "Button"}, )" +
               components + "]}";
    }
    std::shared_ptr<GameUIStateMachine> Machine() const {
        return Services::Container().Single<GameUIStateMachine>();
    }

    test::TempDir _dir;
    // Declared before the world, which is given its address, so the store is destroyed after it.
    MemoryKeyValueStore _store;
    World _world{GameWorldOptions(&_store, 1)};
};

TEST_F(GameUITest, TwoScreensOfOneTypeAreRefusedNamingTheSceneFileAndType) {
    // Only the screen type clashes; the object names differ, which lets the message name both
    // paths.
    const std::string file =
        WriteLevel(R"(["UI/Menu", "UI/Again"])", Screen("Menu", "MainMenuScreenState") + "," +
                                                     Screen("Again", "MainMenuScreenState"));
    LogCapture log;
    _world.LoadSceneFileNow(file);
    _world.Frame(Frame60);
    // The bootstrapper's creation fails with it, logged; the scene still runs, without a UI.
    EXPECT_TRUE(log.Contains("in scene \"" + file +
                             "\": two screens of type MainMenuScreenState (\"UI/Menu\" and "
                             "\"UI/Again\")"));
    GameUI* ui = _world.FindFirstActive<GameUI>();
    ASSERT_NE(nullptr, ui);
    // The error is not spent by the logged set-up: asking the surviving GameUI for its states
    // throws, so no partly filled table gets out.
    EXPECT_THROW(ui->States(), std::logic_error);
    _world.Frame(Frame60);
}

TEST_F(GameUITest, LevelOpensOnTheMainMenuAndTheStartButtonStartsOnce) {
    const std::string start = ButtonObject("Start", R"({"type": "GameStartButton"})");
    const std::string file =
        WriteLevel(R"(["UI/Menu", "UI/Run"])", Screen("Menu", "MainMenuScreenState", start) + "," +
                                                   Screen("Run", "GameLoopScreenState"));
    _world.LoadSceneFileNow(file);
    ASSERT_TRUE(Machine());
    // Entered before the first frame's updates.
    EXPECT_EQ(nullptr, Machine()->ActiveState());
    int entered = 0;
    // Connected between the load and the first frame, so the automatic entry of the main menu is
    // counted too.
    Subscription count = Machine()->StateEntered.Connect([&](UIScreenState&) { ++entered; });
    _world.Frame(Frame60);
    ASSERT_NE(nullptr, Machine()->ActiveState());
    EXPECT_EQ("MainMenuScreenState", Machine()->ActiveState()->TypeName());

    // The runner is held while the menu is up; the same query turns true once the game loop screen
    // is entered.
    EXPECT_FALSE(_world.FindFirstActive<PlayerMove>()->CanMove());
    auto* button = _world.FindFirstActive<GameStartButton>();
    button->Action();
    button->Action();
    _world.Frame(Frame60);
    // One entry for the menu in the first frame and one for the start. If the second press had
    // also entered a screen, the count would be 3.
    EXPECT_EQ(2, entered);
    EXPECT_EQ("GameLoopScreenState", Machine()->ActiveState()->TypeName());
    EXPECT_TRUE(_world.FindFirstActive<PlayerMove>()->CanMove());
}

TEST_F(GameUITest, ButtonsOfActiveScreensAreWiredAndThoseOfInactiveOnesAreNot) {
    const std::string wired = ButtonObject("Continue", R"({"type": "ContinueButton"})") + "," +
                              ButtonObject("Enter", R"({"type": "EnterStateButton",
                                                       "_screenState": "UI/Lose"})");
    // The same kind of button with a listed target, placed on a screen written as inactive, so the
    // missing wiring comes from the screen's state and not from the button's data.
    const std::string unwired = ButtonObject("Enter", R"({"type": "EnterStateButton",
                                                          "_screenState": "UI/Menu"})");
    const std::string file = WriteLevel(R"(["UI/Menu", "UI/Lose"])",
                                        Screen("Menu", "MainMenuScreenState", wired) + "," +
                                            Screen("Lose", "LooseMenuScreenState", unwired, false));
    _world.LoadSceneFileNow(file);
    _world.Frame(Frame60);
    SceneObject* ui = _world.FindObject("UI");
    ui->Find("Menu/Enter")->GetComponent<EnterStateButton>()->Action();
    // An inactive screen can still be entered: the table is filled from `_states`, whether or not
    // the listed object is active.
    EXPECT_EQ("LooseMenuScreenState", Machine()->ActiveState()->TypeName());
    // The lose screen was inactive at the set-up: its button has no state machine.
    EXPECT_THROW(ui->Find("Lose/Enter")->GetComponent<EnterStateButton>()->Action(),
                 std::logic_error);
    // The continue button loads the saved level (level 1) at the end of the frame.
    ui->Find("Menu/Continue")->GetComponent<ContinueButton>()->Action();
    // The action only queues the load, so the button's scene survives the call. Once the next
    // frame has replaced that scene, `ui` must not be used again.
    EXPECT_TRUE(_world.HasPendingSceneLoad());
    _world.Frame(Frame60);
    EXPECT_EQ(1, _world.ActiveSceneIndex());
}

}  // namespace
}  // namespace mr
