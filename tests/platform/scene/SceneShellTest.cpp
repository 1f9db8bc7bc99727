/*
 * Loads scenes that name a shell, a file of shared objects with named slots, and checks the single
 * scene that results. The scene file fills a slot with an array under the slot's name, and its
 * overrides change objects by path, whichever of the two files they came from. SetUp writes a
 * valid Level shell, which a test may overwrite before it loads. The last test feeds in faulty
 * scenes and shells and checks which of the two files the error blames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/Probes.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

using test::Probe;
using test::Recorder;
using test::TempDataFolder;
using Journal = std::vector<std::string>;

// A shell with its objects around two slots; "Runner" refers forward into the first slot and
// "Hud" back into it, as the level shell's runner and UI do.
constexpr const char* Shell = R"({"objects": [
  {"name": "Boot", "components": [{"type": "Recorder"}]},
  {"name": "Ground", "position": [1, 2, 3], "scale": [4, 4, 4]},
  {"slot": "roads"},
  {"name": "Runner", "components": [{"type": "Probe", "_target": "Road1", "_count": 1}],
   "children": [{"name": "Eye", "components": [{"type": "Probe", "_count": 2}]}]},
  {"slot": "track"},
  {"name": "Hud", "components": [{"type": "Probe", "_peer": "Runner", "_target": "Track/End"}]}
]})";

class SceneShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::SharedJournal = &journal;
        // This object has no recorder, so replacing it leaves no journal entries, and the tests
        // can compare the journal with what the new scene alone produced.
        world.CreateObject("Current");
        data.Write("shells/Level.json", Shell);
    }
    // The pointer is cleared while the fixture's members still exist; the world, declared last, is
    // destroyed first, with the journal and the folder still in place.
    void TearDown() override { Recorder::SharedJournal = nullptr; }

    // Keeps the order of World::Roots(), since the position of the slot objects among the shell's
    // own is part of what the tests check.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& root : world.Roots()) {
            names.push_back(root->Name());
        }
        return names;
    }

    Journal journal;
    TempDataFolder data;
    World world;
};

// The shell's objects and the scene's own are built as one scene in the shell's order, so
// paths and references are those of a scene file that held them all; the scene's overrides
// reach into both.
TEST_F(SceneShellTest, SlotsFillTheShellInOrderAndOverridesReachEveryObject) {
    // The overrides cross the file boundary in both directions: "Runner" from the shell is pointed
    // at "Lane" from a slot, and "Track/End" from a slot is pointed at "Hud" from the shell. That
    // works only if references are resolved after both files' objects exist.
    auto file = data.Write("scenes/Level1.json", R"({"shell": "Level",
      "overrides": [
        {"object": "Ground", "position": [5, 0, 60]},
        {"object": "Runner", "type": "Probe", "_target": "Lane"},
        {"object": "Runner/Eye", "type": "Probe", "_count": 7, "_target": "Track/End"},
        {"object": "Track/End", "type": "Probe", "_peer": "Hud"}
      ],
      "roads": [{"name": "Lane"}, {"name": "Road2"}],
      "track": [{"name": "Track", "children": [{"name": "End", "components": [{"type": "Probe"}]}]}]
    })");
    world.LoadSceneFileNow(file.string());

    // The slot markers themselves leave no object behind. "roads" turns into Lane and Road2
    // between Ground and Runner, and "track" into Track between Runner and Hud.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Boot", "Ground", "Lane", "Road2", "Runner",
                                                     "Track", "Hud"}));
    auto* runner = world.FindObject("Runner")->GetComponent<Probe>();
    auto* eye = world.FindObject("Runner/Eye")->GetComponent<Probe>();
    auto* end = world.FindObject("Track/End")->GetComponent<Probe>();
    auto* hud = world.FindObject("Hud")->GetComponent<Probe>();
    // The override replaces the shell's reference to "Road1", which this scene has not got,
    // and leaves the shell's other fields as they are.
    EXPECT_EQ(runner->Target.Get(), world.FindObject("Lane"));
    // The override of this probe names only "_target", so the count of 1 still comes from the
    // shell. The eye's override does name "_count", and there 7 replaces 2.
    EXPECT_EQ(runner->Count, 1);
    EXPECT_EQ(eye->Count, 7);
    EXPECT_EQ(eye->Target.Get(), world.FindObject("Track/End"));
    EXPECT_EQ(end->Peer.Get(), hud);
    EXPECT_EQ(hud->Peer.Get(), runner);
    // A transform override replaces only what it names.
    const Transform& ground = world.FindObject("Ground")->GetTransform();
    EXPECT_EQ(ground.LocalPosition(), Vec3(5, 0, 60));
    // The scale comes from the shell's [4, 4, 4], although the same object's position was
    // overridden.
    EXPECT_EQ(ground.LocalScale(), Vec3(4));
    // The journal was not cleared before the load, so this also shows that nothing was recorded
    // earlier. "Boot" carries the only recorder in the scene.
    EXPECT_EQ(journal, (Journal{"Boot.Awake", "Boot.OnEnable"}));
}

// A slot the scene leaves out stays empty; a scene without a shell takes overrides too.
TEST_F(SceneShellTest, AnEmptySlotAndOverridesOfAPlainScene) {
    auto shelled = data.Write("scenes/Bare.json", R"({"shell": "Level",
      "roads": [{"name": "Road1"}], "overrides": [{"object": "Hud", "active": false}]})");
    // Replaces the shell written by SetUp. With that one the load would fail, because its Hud
    // refers to "Track/End" and this scene puts nothing into "track".
    data.Write("shells/Level.json", R"({"objects": [{"slot": "roads"}, {"slot": "track"},
      {"name": "Hud"}]})");
    world.LoadSceneFileNow(shelled.string());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Road1", "Hud"}));
    // Hud is the second root, since "track" contributes no object between Road1 and it.
    EXPECT_FALSE(world.Roots()[1]->ActiveSelf());

    // Both overrides aim at "A". The one with a "type" sets a field of that component, and the one
    // without sets a property of the object itself.
    auto plain = data.Write("scenes/Plain.json", R"({"objects": [{"name": "A",
      "components": [{"type": "Probe"}]}],
      "overrides": [{"object": "A", "type": "Probe", "_count": 3}, {"object": "A", "layer": 5}]})");
    world.LoadSceneFileNow(plain.string());
    EXPECT_EQ(world.FindObject("A")->GetComponent<Probe>()->Count, 3);
    EXPECT_EQ(world.FindObject("A")->Layer(), 5);
}

// Each fault names the file it is in: the scene's own parts and overrides the scene file, the
// shell's objects the shell file; the current scene stays and nothing of the bad one is left.
TEST_F(SceneShellTest, FaultsNameTheSceneOrTheShellFileTheObjectAndTheField) {
    // These shells carry one fault apiece and are written once; the cases below choose among them
    // by name. The Level shell from SetUp stays valid and serves the cases whose fault lies in the
    // scene file.
    data.Write("shells/Broken.json", R"({"objects": [{"name": "Boot",
      "components": [{"type": "Probe", "_cuont": 1}]}, {"slot": "track"}]})");
    data.Write("shells/Nested.json", R"({"shell": "Level", "objects": []})");
    data.Write("shells/TwoSlots.json", R"({"objects": [{"slot": "track"}, {"slot": "track"}]})");
    data.Write("shells/OddSlot.json", R"({"objects": [{"slot": "track", "name": "X"}]})");
    data.Write("shells/BadJson.json", R"({"objects": [)");
    // Built by hand because the table needs the path before the loop writes the file. It has to
    // match the text the loader puts at the front of its message.
    const std::string scene = (data.Root() / "scenes" / "bad.json").string();
    const std::string shells = (data.Root() / "shells").string() + "/";
    struct Case {
        const char* What;
        std::string Text;
        std::string File;  // the file the error starts with
        std::vector<std::string> Expected;
    };
    // Several cases leave "roads" empty, so Runner's reference to "Road1" is unresolvable in them
    // too. They expect a different error, which means that bad members, faulty slot objects and
    // override targets have to be found before references are resolved. The unknown-field case
    // fills both slots so that the misspelt field is its only fault. "../scenes/bad" would lead
    // back to the scene file, which exists, so that case is not simply a missing shell.
    const std::vector<Case> cases = {
        {"missing shell",
         R"({"shell": "Nope"})",
         scene,
         {"field shell: ", shells + "Nope.json: no such shell \"Nope\""}},
        {"shell not a name", R"({"shell": 3})", scene, {"field shell: "}},
        {"shell path leaving the folder",
         R"({"shell": "../scenes/bad"})",
         scene,
         {"field shell: "}},
        {"member that is no slot",
         R"({"shell": "Level", "trakc": []})",
         scene,
         {"unknown member \"trakc\"", "\"roads\", \"track\""}},
        {"slot not an array",
         R"({"shell": "Level", "track": {"name": "T"}})",
         scene,
         {"\"track\" must be an array"}},
        {"misspelt member of a plain scene",
         R"({"objects": [], "overides": []})",
         scene,
         {"unknown member \"overides\""}},
        {"fault in a slot object",
         R"({"shell": "Level", "track": [{"name": "Track", "components": [{"type": "Nope"}]}]})",
         scene,
         {"object \"Track\"", "unknown component type \"Nope\""}},
        {"override of a missing object",
         R"({"shell": "Level", "overrides": [{"object": "Runner/Ear", "type": "Probe"}]})",
         scene,
         {"object \"Runner/Ear\": override: no such object in the scene"}},
        {"override of a missing component",
         R"({"shell": "Level", "overrides": [{"object": "Ground", "type": "Probe"}]})",
         scene,
         {"object \"Ground\"", "no component \"Probe\""}},
        {"override of an unknown field",
         R"({"shell": "Level", "roads": [{"name": "Road1"}],
             "track": [{"name": "Track", "children": [{"name": "End"}]}],
             "overrides": [{"object": "Runner", "type": "Probe", "_speeed": 1}]})",
         scene,
         {"object \"Runner\"", "field Probe._speeed", "unknown field"}},
        {"override of an unknown property",
         R"({"shell": "Level", "overrides": [{"object": "Ground", "name": "Grass"}]})",
         scene,
         {"object \"Ground\"", "unknown member \"name\""}},
        {"override with a bad position",
         R"({"shell": "Level", "overrides": [{"object": "Ground", "position": [1]}]})",
         scene,
         {"object \"Ground\"", "field position"}},
        {"shell reference to a slot object the scene lacks",
         R"({"shell": "Level"})",
         shells + "Level.json",
         {"object \"Runner\"", "field Probe._target", "\"Road1\""}},
        {"fault in a shell object",
         R"({"shell": "Broken"})",
         shells + "Broken.json",
         {"object \"Boot\"", "field Probe._cuont", "unknown field"}},
        {"shell naming a shell",
         R"({"shell": "Nested"})",
         shells + "Nested.json",
         {"a shell is an object with one array \"objects\""}},
        {"slot used twice",
         R"({"shell": "TwoSlots"})",
         shells + "TwoSlots.json",
         {"slot \"track\""}},
        {"slot with more members",
         R"({"shell": "OddSlot"})",
         shells + "OddSlot.json",
         {"a slot is {\"slot\": \"name\"} and nothing else"}},
        {"shell that is no JSON",
         R"({"shell": "BadJson"})",
         shells + "BadJson.json",
         {"not valid JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        data.Write("scenes/bad.json", c.Text);
        journal.clear();
        try {
            world.LoadSceneFileNow(scene);
            ADD_FAILURE() << "no error";
        } catch (const SceneFileError& e) {
            const std::string what = e.what();
            // Checks the start of the message, not just its content, because an error may mention
            // both files: a missing shell is blamed on the scene file that names it, while the
            // shell's own path follows later in the text.
            EXPECT_TRUE(what.starts_with(c.File + ": ")) << what;
            for (const std::string& part : c.Expected) {
                EXPECT_NE(what.find(part), std::string::npos) << what;
            }
        }
        // Level's "Boot" object has a recorder, so waking any part of that shell before the fault
        // was found would show here.
        EXPECT_TRUE(journal.empty());
        // The check also guards the next case, which loads into this same world.
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"Current"}));
    }
}

}  // namespace
}  // namespace mr
