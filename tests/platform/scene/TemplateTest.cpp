/*
 * Creates object trees from template files and from live objects, and checks that every copy is
 * complete and refers to its own parts. Template::Load finds a file by name in the current data
 * folder, and World::Instantiate builds the tree, optionally under a parent. Probe fields show
 * where references ended up, and the static Probe::AwakeHook shows when the copies are woken. The
 * later tests cover overrides, refused templates and a change of data folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Probes.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

using test::Probe;
using test::ProbeKind;
using test::TempDataFolder;

constexpr float Frame60 = 1.0f / 60.0f;

// A turret whose root refers down into its tree and whose barrel refers back up.
constexpr const char* TurretJson = R"({
  "name": "Turret",
  "components": [{"type": "Probe", "_target": "Barrel/Tip", "_peer": "Barrel", "_count": 3,
                  "_speed": 1.5, "_label": "turret", "_offset": [1, 2, 3]}],
  "children": [{"name": "Barrel", "position": [0, 1, 0],
                "components": [{"type": "Probe", "_target": ".", "_count": 7}],
                "children": [{"name": "Tip", "active": false}]}]
})";

class TemplateTest : public ::testing::Test {
protected:
    TempDataFolder data;
    World world;
};

// Two copies come from one loaded template, and each is compared with objects found by path inside
// itself. If references were resolved once and shared, the second copy would point into the first
// and fail.
TEST_F(TemplateTest, DataTemplateCopiesFieldsAndPointsReferencesIntoEachCopy) {
    data.Write("templates/Turret.json", TurretJson);
    auto turret = Template::Load("Turret");
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* first = world.Instantiate(*turret, parent);
    SceneObject* second = world.Instantiate(*turret, parent);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 2);
    for (SceneObject* copy : {first, second}) {
        auto* probe = copy->GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->Target.Get(), copy->Find("Barrel/Tip"));
        EXPECT_EQ(probe->Peer.Get(), copy->Find("Barrel")->GetComponent<Probe>());
        // The barrel's "_target" is ".", which stands for the root of the template and not for the
        // object that holds the probe, so it has to lead to the copy itself.
        EXPECT_EQ(probe->Peer->Target.Get(), copy);
        EXPECT_EQ(probe->Count, 3);
        EXPECT_FLOAT_EQ(probe->Speed, 1.5f);
        EXPECT_EQ(probe->Label, "turret");
        EXPECT_EQ(probe->Offset, Vec3(1, 2, 3));
        // The tip is inactive, yet Find still reaches it.
        EXPECT_FALSE(copy->Find("Barrel/Tip")->ActiveSelf());
        EXPECT_EQ(copy->Find("Barrel")->GetTransform().LocalPosition(), Vec3(0, 1, 0));
    }
}

TEST_F(TemplateTest, CopyGetsItsCreationNoticesAsOneBatchAfterEveryFieldIsRead) {
    data.Write("templates/Turret.json", TurretJson);
    std::vector<std::string> seen;
    // The hook is called with the probe being woken, and the text it stores holds the probe's own
    // name, its peer's count and its target's name, with "-" for a reference that is not set.
    Probe::AwakeHook = [&](Probe& p) {
        // By the first Awake the whole tree exists and every field of it is read.
        seen.push_back(p.Name() + ":" + (p.Peer ? std::to_string(p.Peer->Count) : "-") + ":" +
                       (p.Target ? p.Target->Name() : "-"));
    };
    world.Instantiate(*Template::Load("Turret"));
    // The hook is static and captures a local by reference, so it has to be reset before the test
    // returns.
    Probe::AwakeHook = nullptr;
    // Turret wakes first and already reads 7 through its peer, a value that belongs to the
    // barrel's probe, so the child's fields were in place before the root woke. The barrel has no
    // peer, hence "-", and its "." leads to Turret.
    EXPECT_EQ(seen, (std::vector<std::string>{"Turret:7:Tip", "Barrel:-:Turret"}));
}

TEST_F(TemplateTest, NestedInstancesTakeOverridesAndVariantsKeepTheirOwnReferences) {
    data.Write("templates/Gun.json", R"({
      "name": "Gun", "components": [{"type": "Probe", "_count": 1, "_target": "Muzzle"}],
      "children": [{"name": "Muzzle", "components": [{"type": "Probe", "_count": 2}]}]})");
    // An instance inside another template, renamed and overridden; the override's
    // references are read from the outer template's root.
    data.Write("templates/Tank.json", R"({
      "name": "Tank", "components": [{"type": "Probe", "_target": "Turret/Muzzle"}],
      "children": [{"template": "Gun", "name": "Turret", "position": [0, 2, 0],
                    "overrides": [{"object": "Muzzle", "type": "Probe", "_count": 5,
                                   "_target": "."}],
                    "children": [{"name": "Sight"}]}]})");
    // A variant: a template whose root is an instance of another, with its own additions.
    data.Write("templates/HeavyGun.json", R"({
      "template": "Gun", "name": "HeavyGun",
      "components": [{"type": "ProbeKind"}, {"type": "Probe", "_target": "Muzzle", "_count": 8}],
      "overrides": [{"type": "Probe", "_count": 9}]})");

    // Tank addresses the muzzle as "Turret/Muzzle": the instance's new name counts in paths, not
    // the name "Gun" from its template.
    SceneObject* tank = world.Instantiate(*Template::Load("Tank"));
    SceneObject* turret = tank->Find("Turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(tank->GetComponent<Probe>()->Target.Get(), turret->Find("Muzzle"));
    EXPECT_EQ(turret->GetTransform().LocalPosition(), Vec3(0, 2, 0));
    EXPECT_NE(turret->Find("Sight"), nullptr);
    // This path was written in Gun.json, so it is still read from the gun's root after the
    // instance was renamed and placed inside Tank.
    EXPECT_EQ(turret->GetComponent<Probe>()->Target.Get(), turret->Find("Muzzle"));
    auto* muzzle = turret->Find("Muzzle")->GetComponent<Probe>();
    EXPECT_EQ(muzzle->Count, 5);
    // The "." was written in Tank.json, inside the override, and so means the tank. In Gun.json
    // the same text would mean the gun's root.
    EXPECT_EQ(muzzle->Target.Get(), tank);

    SceneObject* heavy = world.Instantiate(*Template::Load("HeavyGun"));
    EXPECT_EQ(heavy->Name(), "HeavyGun");
    ASSERT_NE(heavy->GetComponent<ProbeKind>(), nullptr);
    auto probes = heavy->GetComponents<Probe>();
    // The base template's components come first and the variant's own after them. An override
    // without an "object" applies to the root, where it turns the base probe's count from 1 into 9
    // and leaves the added probe at 8.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->Count, 9);  // the override reaches the base's first probe
    EXPECT_EQ(probes[1]->Count, 8);
    EXPECT_EQ(probes[1]->Target.Get(), heavy->Find("Muzzle"));
}

// Copies a tree that lives in the world instead of a template. References to objects within the
// tree must move to their counterparts in the copy, while references to objects elsewhere stay as
// they are.
TEST_F(TemplateTest, LiveCopyRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
    SceneObject* outside = world.CreateObject("Outside");
    auto* outsideProbe = outside->AddComponent<Probe>();
    SceneObject* original = world.CreateObject("Original");
    SceneObject* doomed = world.CreateObject("Doomed", original);
    SceneObject* child = world.CreateObject("Child", original);
    SceneObject* grandchild = world.CreateObject("Grandchild", child);
    grandchild->SetActive(false);
    child->GetTransform().SetLocalPosition({4, 5, 6});
    auto* rootProbe = original->AddComponent<Probe>();
    rootProbe->Target = grandchild;
    rootProbe->Peer = outsideProbe;
    rootProbe->Count = 11;
    rootProbe->SetEnabled(false);
    auto* childProbe = child->AddComponent<Probe>();
    childProbe->Target = original;
    childProbe->Peer = rootProbe;
    auto* doomedProbe = doomed->AddComponent<Probe>();
    childProbe->Peer = doomedProbe;  // a doomed sibling sits before the child
    // Destruction takes effect later: the object still exists during the copy below and goes in
    // the next Frame.
    world.Destroy(doomed);

    SceneObject* copy = world.Instantiate(*original);
    // The original still has two children at this point. "Child" is second there but first in the
    // copy, so matching originals to copies by child index would pair the wrong objects.
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);  // the doomed child is left out
    SceneObject* copyChild = copy->Find("Child");
    ASSERT_NE(copyChild, nullptr);
    auto* copyRoot = copy->GetComponent<Probe>();
    auto* copyChildProbe = copyChild->GetComponent<Probe>();
    EXPECT_EQ(copyRoot->Target.Get(), copyChild->Find("Grandchild"));
    // The peer lies outside the copied tree, so both the original and the copy refer to the same
    // probe.
    EXPECT_EQ(copyRoot->Peer.Get(), outsideProbe);
    EXPECT_EQ(copyRoot->Count, 11);
    EXPECT_FALSE(copyRoot->Enabled());
    EXPECT_FALSE(copyChild->Find("Grandchild")->ActiveSelf());
    EXPECT_EQ(copyChild->GetTransform().LocalPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(copyChildProbe->Target.Get(), copy);
    // A reference to the doomed object stays a reference to it and reads null once it goes.
    EXPECT_EQ(copyChildProbe->Peer.Get(), doomedProbe);
    // Completes the pending destruction, after which the copy's reference to the doomed probe
    // tests as null.
    world.Frame(Frame60);
    EXPECT_FALSE(copyChildProbe->Peer);
    // Copying must not redirect the original: its target is still its own grandchild.
    EXPECT_NE(rootProbe->Target.Get(), copyChild->Find("Grandchild"));
}

TEST_F(TemplateTest, BrokenTemplatesAreRefusedAndLeaveNothingBehind) {
    // The template contains itself, so expanding it would go on without end; the nesting limit is
    // what stops it.
    data.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    data.Write(
        "templates/BadType.json",
        R"({"name": "Bad", "children": [{"name": "Part", "components": [{"type": "Nope"}]}]})");
    // The fault sits in the second component, so the first probe is a sound one that must not be
    // woken either.
    data.Write("templates/BadRef.json", R"({"name": "Bad", "components": [
                 {"type": "Probe", "_label": "first"}, {"type": "Probe", "_target": "Gone"}]})");
    struct Case {
        const char* Name;
        std::vector<std::string> Expected;
    };
    // "Parent/Bad/Part" begins with the object in the world under which the instance was to be
    // placed, so the message tells where the template was used as well as which part is wrong.
    for (const Case& c :
         {Case{"Loop", {"Loop.json", "nested too deep"}},
          Case{"BadType", {"BadType.json", "Parent/Bad/Part", "unknown component type"}},
          Case{"BadRef", {"BadRef.json", "Probe._target", "\"Gone\""}}}) {
        SCOPED_TRACE(c.Name);
        int awakened = 0;
        Probe::AwakeHook = [&](Probe&) { ++awakened; };
        SceneObject* parent = world.CreateObject("Parent");
        for (int attempt = 0; attempt < 2; ++attempt) {  // refused every time, not only once
            // Load and Instantiate are both inside the try, so the test does not depend on which
            // of them finds the fault.
            try {
                world.Instantiate(*Template::Load(c.Name), parent);
                ADD_FAILURE() << "no error";
            } catch (const SceneFileError& e) {
                for (const std::string& part : c.Expected) {
                    EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
                }
            }
        }
        Probe::AwakeHook = nullptr;
        // Gives anything queued by the failed attempts a frame in which to run, so a late Awake
        // would still be counted below.
        world.Frame(Frame60);
        EXPECT_EQ(awakened, 0);
        EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
        // Removes the parent, completed by the next frame, so that the following case starts
        // without a leftover object of the same name.
        world.Destroy(parent);
        world.Frame(Frame60);
    }
    EXPECT_THROW(Template::Load("Missing"), std::runtime_error);
}

TEST_F(TemplateTest, TemplatesAreReadFromTheCurrentDataFolder) {
    data.Write("templates/Turret.json", R"({"name": "FromFirst"})");
    // Compares the two returned handles with each other, not the contents of the templates.
    EXPECT_EQ(Template::Load("Turret"), Template::Load("Turret"));  // loaded once, shared
    {
        // While this folder exists it is the current one; when the block ends, the fixture's
        // folder is current again. The same template name therefore has to give different trees,
        // which a cache keyed by the name alone would get wrong.
        TempDataFolder other;
        other.Write("templates/Turret.json", R"({"name": "FromSecond"})");
        EXPECT_EQ(world.Instantiate(*Template::Load("Turret"))->Name(), "FromSecond");
    }
    EXPECT_EQ(world.Instantiate(*Template::Load("Turret"))->Name(), "FromFirst");
}

}  // namespace
}  // namespace mr
