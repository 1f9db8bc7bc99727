/*
 * Writes small scene files into a temporary data folder, loads them into a World and checks either
 * the objects that result or the error and the scene that stayed. Recorder components append
 * strings such as "Level.Awake" to one shared journal, which shows what was woken, disabled or
 * destroyed and in what order; Probe components carry the fields and references the loader has to
 * fill. LoadSceneFileNow acts at once and throws SceneFileError, whereas RequestSceneLoad waits
 * for the next Frame and reports a failure through the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/Probes.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/scene/DeepChildren.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

using test::Only;
using test::Probe;
using test::Recorder;
using test::TempDataFolder;
using Journal = std::vector<std::string>;

constexpr float Frame60 = 1.0f / 60.0f;

// Wraps a JSON array in the object a scene file has to be. The caller supplies the square
// brackets, so Scene("[]") gives {"objects": []}.
std::string Scene(const std::string& objects) {
    return R"({"objects": )" + objects + "}";
}

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Recorders share this one pointer, so it is set before the first of them is added.
        Recorder::SharedJournal = &journal;
        world.CreateObject("Current")->AddComponent<Recorder>();
    }
    // GoogleTest calls this before it destroys the fixture, so the shared pointer is already null
    // when the world goes, and it cannot dangle into the next test.
    void TearDown() override { Recorder::SharedJournal = nullptr; }

    Journal journal;  // outlives the world, which notifies on destruction
    // Members are destroyed in reverse order of declaration: the world first, then this folder,
    // then the journal.
    TempDataFolder data;
    World world;
};

TEST_F(SceneFileTest, GoodSceneWithForwardReferencesLoads) {
    data.Write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "Probe"}]})");
    data.Write("resources/Tuning.json", R"({"_health": 4})");
    // The first probe refers to "Level/Later/Deep" and "Other", which both come later in the text,
    // so looking names up while reading from top to bottom would find neither. "_spawn" and
    // "_tuning" take the bare names of the two files written above, without folder or extension.
    auto file = data.Write("scenes/Level.json", Scene(R"([
      {"name": "Level", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
       "scale": [2, 2, 2],
       "components": [{"type": "Probe", "_target": "Level/Later/Deep", "_peer": "Other",
                       "_spawn": "Coin", "_tuning": "Tuning"},
                      {"type": "Recorder", "enabled": false}],
       "children": [{"name": "Later", "children": [{"name": "Deep"}]},
                    {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]},
                    {"template": "Coin", "name": "Coin1", "position": [0, 0, 5]}]},
      {"name": "Other", "components": [{"type": "Probe", "_peer": "Level"}]}
    ])"));
    std::vector<std::string> activated;
    Subscription s = world.SceneActivated.Connect([&](int index, const std::string& name) {
        activated.push_back(std::to_string(index) + name);
    });
    // Drops what the fixture's set-up may have recorded, so that the exact comparison below covers
    // the load alone.
    journal.clear();
    world.LoadSceneFileNow(file.string());

    EXPECT_EQ(world.FindObject("Current"), nullptr);
    SceneObject* level = world.FindObject("Level");
    ASSERT_NE(level, nullptr);
    auto* probe = level->GetComponent<Probe>();
    EXPECT_EQ(probe->Target.Get(), world.FindObject("Level/Later/Deep"));
    EXPECT_EQ(probe->Peer.Get(), world.FindObject("Other")->GetComponent<Probe>());
    // Level's probe names Other and Other's probe names Level, so following the reference twice
    // has to lead back to the start.
    EXPECT_EQ(probe->Peer->Peer.Get(), probe);
    EXPECT_EQ(probe->Spawn->Name(), "Coin");
    EXPECT_EQ(probe->Tuning->Health, 4);
    EXPECT_EQ(level->Layer(), 3);
    EXPECT_EQ(level->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    // The rotation is built from Euler angles in floating point, so the angle left between the two
    // is held to a small tolerance instead of asking for equality.
    EXPECT_LT(
        Rotation::Angle(level->GetTransform().LocalRotation(), Rotation::FromEuler({0, 90, 0})),
        1e-3f);
    EXPECT_EQ(level->GetTransform().LocalScale(), Vec3(2));
    EXPECT_FALSE(level->GetComponent<Recorder>()->Enabled());
    SceneObject* coin = world.FindObject("Level/Coin1");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetTransform().LocalPosition(), Vec3(0, 0, 5));
    EXPECT_NE(coin->GetComponent<Probe>(), nullptr);
    // The old scene went with its notices; of the new one only the active, enabled parts
    // were created and enabled (the disabled recorder is created, the hidden one is not).
    EXPECT_EQ(journal, (Journal{"Current.OnDisable", "Current.OnDestroy", "Level.Awake"}));
    // Index and name are run together by the handler: -1 is the index and "Level" the name. The
    // file was loaded by its path, and this test sets no scene list that could give it an index.
    EXPECT_EQ(activated, (std::vector<std::string>{"-1Level"}));
}

// Runs a table of faulty files through one loop. A case passes when the load throws
// SceneFileError, the message holds the file's path and the listed fragments, and the world still
// has its old root with nothing new in the journal.
TEST_F(SceneFileTest, BadSceneFilesAreRefusedNamingFileObjectAndField) {
    data.Write("templates/Gun.json", R"({"name": "Gun", "children": [{"name": "Muzzle"}]})");
    // What labels the case in a failure report, Text is the whole file, and Expected lists
    // fragments that must each occur in the message, in whatever order.
    struct Case {
        const char* What;
        std::string Text;
        std::vector<std::string> Expected;
    };
    // Each bad part sits below a good object with a recorder that must never wake.
    auto below = [](const std::string& child) {
        // The child lands under "A", so an object named "B" is reported as "A/B". An instance of
        // the Gun template that gives no name of its own is reported under the template's name, as
        // "A/Gun".
        return Scene(R"([{"name": "Good", "components": [{"type": "Recorder"}]},
                         {"name": "A", "children": [)" +
                     child + "]}]");
    };
    // The number cases differ in where they fail. 1e300 and 1e39 fit a double but exceed the
    // largest float, about 3.4e38, so they parse and are refused as fields with object and field
    // named. 1e400 exceeds even a double, so the parser refuses it and no object can be named. The
    // nesting case opens 200 arrays, beyond the limit of 128. A missing template has no name to
    // report, so the message gives its parent "A".
    const std::vector<Case> cases = {
        {"unknown component type",
         below(R"({"name": "B", "components": [{"type": "Nope"}]})"),
         {"object \"A/B\"", "unknown component type \"Nope\""}},
        {"bad field value type",
         below(R"({"name": "B", "components": [{"type": "Probe", "_count": "three"}]})"),
         {"object \"A/B\"", "field Probe._count", "expected an integer"}},
        {"unknown field",
         below(R"({"name": "B", "components": [{"type": "Probe", "_cuont": 1}]})"),
         {"object \"A/B\"", "field Probe._cuont", "unknown field"}},
        {"missing referenced object",
         below(R"({"name": "B", "components": [{"type": "Probe", "_target": "A/Nowhere"}]})"),
         {"object \"A/B\"", "field Probe._target", "no object at path \"A/Nowhere\""}},
        {"referenced object lacks the component",
         below(R"({"name": "B", "components": [{"type": "Probe", "_peer": "Good"}]})"),
         {"object \"A/B\"", "field Probe._peer", "has no Probe"}},
        {"float out of range",
         below(R"({"name": "B", "components": [{"type": "Probe", "_speed": 1e300}]})"),
         {"object \"A/B\"", "field Probe._speed", "out of range"}},
        {"bad transform",
         below(R"({"name": "B", "position": [1, 2]})"),
         {"object \"A/B\"", "position", "3D vector"}},
        {"missing template", below(R"({"template": "Missing"})"), {"object \"A\"", "Missing"}},
        {"missing data asset",
         below(R"({"name": "B", "components": [{"type": "Probe", "_tuning": "None"}]})"),
         {"object \"A/B\"", "field Probe._tuning", "None"}},
        {"override of a missing part",
         below(R"({"template": "Gun", "overrides": [{"object": "Barrel", "type": "Probe"}]})"),
         {"object \"A/Gun\"", "no object \"Barrel\""}},
        {"override naming its object badly",
         below(R"({"template": "Gun", "overrides": [{"object": 3, "type": "Probe"}]})"),
         {"object \"A/Gun\"", "\"object\" must be"}},
        {"name of an instance not a string",
         below(R"({"template": "Gun", "name": 5})"),
         {"\"name\" must be a string"}},
        {"malformed JSON", R"({"objects": [{"name": "A",)", {"parse error"}},
        // These escaped as raw library errors without the file's name, or passed unchecked
        // into the physics library, or overflowed the stack.
        {"scale beyond a float",
         below(R"({"name": "B", "scale": [1e39, 1, 1]})"),
         {"object \"A/B\"", "scale", "out of range"}},
        {"number beyond a double",
         below(R"({"name": "B", "components": [{"type": "Probe", "_speed": 1e400}]})"),
         {"not valid JSON", "number overflow"}},
        {"JSON nested too deep",
         below(R"({"name": "B", "components": [{"type": "Probe", "_speed": )" +
               std::string(200, '[') + std::string(200, ']') + "}]}"),
         {"nested deeper than 128"}},
        {"no objects array", R"({"things": []})", {"\"objects\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The cases overwrite the same path, so the loader has to read the file afresh at each
        // load; a remembered text would give the previous case's error.
        auto file = data.Write("scenes/bad.json", c.Text);
        journal.clear();
        // Only SceneFileError is caught. An exception of another type leaves the loop and fails
        // the test, which holds the loader to one error type for these faults.
        try {
            world.LoadSceneFileNow(file.string());
            ADD_FAILURE() << "no error";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            for (const std::string& part : c.Expected) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
            }
        }
        // The current scene stays, untouched, and nothing of the bad one is left.
        EXPECT_TRUE(journal.empty());
        // Asserts the count because the next line indexes the first root; a failure here ends the
        // whole test, not just this case.
        ASSERT_EQ(world.Roots().size(), 1u);
        EXPECT_EQ(world.Roots()[0]->Name(), "Current");
    }
}

// Objects nested through templates recursed until the stack overflowed (about 10,000 levels);
// now the builder stops at its depth limit, naming the file it was reading.
TEST_F(SceneFileTest, ObjectsNestedTooDeepAreRefused) {
    // The depths asked for, 55 here and 50 in the scene, are each below the limit of 100 but come
    // to 105 together. The refusal therefore depends on the depth being carried on into the
    // template instead of starting again at zero.
    data.Write("templates/Deep.json", test::DeepChildren(55));
    auto file = data.Write("scenes/deep.json",
                           Scene("[" + test::DeepChildren(50, R"({"template": "Deep"})") + "]"));
    try {
        world.LoadSceneFileNow(file.string());
        ADD_FAILURE() << "no error";
    } catch (const SceneFileError& e) {
        // The limit is passed while the template is being read, so the message has to name
        // Deep.json and not only the scene file.
        EXPECT_NE(std::string(e.what()).find("Deep.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("deeper than 100 levels"), std::string::npos)
            << e.what();
    }
    ASSERT_EQ(world.Roots().size(), 1u);
}

TEST_F(SceneFileTest, FailedDeferredLoadKeepsTheCurrentSceneAndLogs) {
    data.Write("scenes/broken.json", Scene(R"([{"name": "X", "components": [{"type": "Nope"}]}])"));
    data.Write("scenes/fine.json", Scene(R"([{"name": "Fine"}])"));
    // A good scene, but outside data/scenes: a list entry must not reach it.
    data.Write("resources/x.json", Scene(R"([{"name": "Outside"}])"));
    // The list maps scene names to files, which are looked up in the scenes folder. The "Escaping"
    // entry points at a file that exists and holds a valid scene, so its refusal cannot be put
    // down to a missing or broken file.
    world.SetSceneList(SceneList(
        {{"Broken", "broken.json"}, {"Escaping", "../resources/x.json"}, {"Fine", "fine.json"}}));
    LogCapture log;
    for (const char* name : {"Broken", "Escaping"}) {
        SCOPED_TRACE(name);
        world.RequestSceneLoad(name);
        // The request is carried out within this frame. Its error does not leave Frame, so the
        // test reads the outcome from the log and the world.
        world.Frame(Frame60);
        EXPECT_TRUE(log.Contains(std::string("scene load of \"") + name + "\" failed"));
        ASSERT_NE(world.FindObject("Current"), nullptr);
        EXPECT_EQ(world.FindObject("Outside"), nullptr);
        // A failed request is dropped; otherwise the next frame would try it again and the failure
        // count below would rise past 2.
        EXPECT_FALSE(world.HasPendingSceneLoad());
    }
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_EQ(world.FailedSceneLoads(), 2);
    journal.clear();
    world.Frame(Frame60);
    // The exact comparison shows that the kept scene was neither disabled nor woken again by the
    // failures: an ordinary frame gives it one Update and one LateUpdate.
    EXPECT_EQ(journal, (Journal{"Current.Update", "Current.LateUpdate"}));
    // Earlier failures must not block a later request.
    world.RequestSceneLoad("Fine");
    world.Frame(Frame60);
    EXPECT_NE(world.FindObject("Fine"), nullptr);
    // Positions in the scene list count from zero, so "Fine", the third entry, is 2.
    EXPECT_EQ(world.ActiveSceneIndex(), 2);
}

// The probe's update callback runs while Frame is walking the scene, and an immediate load from
// there would destroy the object whose callback is running. The load is refused, and the old scene
// stays.
TEST_F(SceneFileTest, SceneCannotBeReplacedAtOnceFromInsideAFrame) {
    auto file = data.Write("scenes/Next.json", Scene(R"([{"name": "Next"}])"));
    auto* probe = world.CreateObject("Loader")->AddComponent<Probe>();
    probe->OnUpdate = [&](Probe& self) {
        self.OnUpdate = nullptr;
        self.GetWorld().LoadSceneFileNow(file.string());
    };
    LogCapture log;
    world.Frame(Frame60);
    // The refusal shows up as a log line, and Frame returns to the test normally.
    EXPECT_TRUE(log.Contains("inside a frame"));
    EXPECT_NE(world.FindObject("Current"), nullptr);
    EXPECT_EQ(world.FindObject("Next"), nullptr);
}

TEST_F(SceneFileTest, OldSceneNoticesRunNormallyWhileTheNewSceneWaits) {
    // The old scene's destroy notices act on a kept object: those changes must deliver
    // their own notices even though the new scene is already built.
    SceneObject* kept = world.CreateObject("Kept");
    // Marked before the load, so the object outlives the scene change and the pointer captured
    // below is still valid when "Old" is destroyed.
    world.KeepAcrossScenes(kept);
    kept->AddComponent<Recorder>();
    world.CreateObject("Old")->AddComponent<Probe>()->OnDestroyed = [kept](Probe&) {
        kept->SetActive(false);
    };
    auto file = data.Write("scenes/Next.json",
                           Scene(R"([{"name": "Next", "components": [{"type": "Recorder"}]}])"));
    // Lets a full frame pass before the journal is cleared, so that start-up notices do not mix
    // with those of the load.
    world.Frame(Frame60);
    journal.clear();
    world.LoadSceneFileNow(file.string());
    // "Current" is disabled as part of the old scene. "Kept" is disabled only because the destroy
    // callback of "Old" deactivates it, so its entry proves that the change delivered its notice
    // during the load.
    EXPECT_EQ(Only(journal, "OnDisable"), (Journal{"Current.OnDisable", "Kept.OnDisable"}));
    EXPECT_EQ(Only(journal, "Awake"), (Journal{"Next.Awake"}));
    EXPECT_NE(world.FindObject("Kept"), nullptr);
}

}  // namespace
}  // namespace mr
