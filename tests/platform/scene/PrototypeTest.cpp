#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "platform/Probes.h"
#include "platform/math/Rotation.h"
#include "platform/scene/DeepChildren.h"
#include "platform/scene/Prototype.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

// A record in a list, with a reference of its own.
struct CloneLink {
    ObjectRef<SceneObject> Target;
    float Weight = 0.0f;
    void Fields(FieldVisitor& v) {
        v("_target", Target);
        v("_weight", Weight);
    }
};

// Fields that a trip through JSON would round (a rotation) or miss (references in records).
class CloneProbe : public Component {
    MR_COMPONENT(CloneProbe)

public:
    std::vector<CloneLink> Links;
    Quat Turn = QuatIdentity;
    Color Tint;
    int Scratch = 0;  // not a field: every copy starts it afresh

    void Fields(FieldVisitor& v) override {
        v("_links", Links);
        v("_turn", Turn);
        v("_tint", Tint);
    }
};
MR_REGISTER_COMPONENT(CloneProbe);

// Registered nowhere: only code can add it.
class UnlistedProbe : public Component {
    MR_COMPONENT(UnlistedProbe)
};

namespace {

using test::Probe;
using test::ProbeKind;
using test::TempDataFolder;

constexpr float Frame60 = 1.0f / 60.0f;

// A rig: references down, up and across its tree, a record list with references, a nested
// template whose root gets its own components after its children (a variant), and every
// object property.
constexpr const char* ArmJson = R"({
  "name": "Arm", "components": [{"type": "Probe", "_count": 1, "_target": "Hand"}],
  "children": [{"name": "Hand", "components": [{"type": "Probe", "_count": 2, "_target": "."}]}]
})";
constexpr const char* RigJson = R"({
  "name": "Rig", "layer": 4, "position": [1, 2, 3], "rotation": [10, 20, 30],
  "scale": [1, 2, 1],
  "components": [
    {"type": "Probe", "_target": "LeftArm/Hand", "_peer": "LeftArm", "_count": 3,
     "_speed": 0.1, "_label": "rig", "_offset": [0.3, 0.7, 1e-3], "_spawn": "Arm",
     "_tuning": "Tuning"},
    {"type": "CloneProbe", "_links": [{"_target": ".", "_weight": 0.2},
                                      {"_target": "LeftArm/Hand", "_weight": 0.7}],
     "_turn": [33, 12.5, 71], "_tint": "#336699"}],
  "children": [
    {"template": "Arm", "name": "LeftArm", "rotation": [0, 45, 0],
     "components": [{"type": "ProbeKind", "enabled": false},
                    {"type": "Probe", "_count": 4, "_peer": "."}],
     "overrides": [{"object": "Hand", "type": "Probe", "_count": 5, "_target": "LeftArm"}],
     "children": [{"name": "Sleeve", "active": false, "layer": 9,
                   "components": [{"type": "Probe", "_count": 6}]}]}]
})";

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

Json Dump4(const Quat& q) {
    return {Bits(q.x), Bits(q.y), Bits(q.z), Bits(q.w)};
}

// The whole of a tree as JSON: properties to the bit, components with their fields, and
// references as paths from `root` (or marked as outside it).
class TreeDump final : public SaveContext {
public:
    explicit TreeDump(SceneObject& root) : _root(root) {}

    Json ObjectReference(const SceneObject& target) override {
        std::string path;
        for (const Transform* t = &target.GetTransform(); t != nullptr; t = t->Parent()) {
            if (t == &_root.GetTransform()) {
                return "." + path;
            }
            path = "/" + t->GetObject().Name() + path;
        }
        return "outside:" + target.Path();
    }

    Json Of(SceneObject& object) {
        const Transform& t = object.GetTransform();
        Json pose = Json::array();
        for (float f :
             {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z, t.LocalRotation().x,
              t.LocalRotation().y, t.LocalRotation().z, t.LocalRotation().w, t.LocalScale().x,
              t.LocalScale().y, t.LocalScale().z}) {
            pose.push_back(Bits(f));
        }
        Json node = {{"name", object.Name()},
                     {"active", object.ActiveSelf()},
                     {"layer", object.Layer()},
                     {"pose", pose}};
        for (const auto& c : object.Components()) {
            Json entry = {{"type", std::string(c->TypeName())}, {"enabled", c->Enabled()}};
            entry["fields"] = SaveFields(*c, *this);
            if (auto* clone = dynamic_cast<CloneProbe*>(c.get())) {
                entry["turn"] = Dump4(clone->Turn);
            }
            node["components"].push_back(entry);
        }
        for (Transform* child : t.Children()) {
            node["children"].push_back(Of(child->GetObject()));
        }
        return node;
    }

private:
    SceneObject& _root;
};

Json Dump(SceneObject& root) {
    return TreeDump(root).Of(root);
}

class PrototypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Write("templates/Arm.json", ArmJson);
        data.Write("templates/Rig.json", RigJson);
        data.Write("resources/Tuning.json", R"({"_health": 4})");
    }
    void TearDown() override { Probe::AwakeHook = nullptr; }

    // "Object:count" for every probe's creation notice while `build` runs.
    std::vector<std::string> AwakeOrder(const std::function<void()>& build) {
        std::vector<std::string> order;
        Probe::AwakeHook = [&](Probe& p) {
            order.push_back(p.Name() + ":" + std::to_string(p.Count));
        };
        build();
        Probe::AwakeHook = nullptr;
        return order;
    }

    TempDataFolder data;
    World world;
};

TEST_F(PrototypeTest, CloneEqualsTheTreeReadFromTheFileInFieldsReferencesAndNoticeOrder) {
    auto rig = Template::Load("Rig");
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* clone = nullptr;
    std::vector<std::string> order = AwakeOrder([&] { clone = world.Instantiate(*rig, parent); });

    // A prototype is its template read from the file (the arm inside it a clone of the arm's).
    for (const char* name : {"Rig", "Arm"}) {
        SCOPED_TRACE(name);
        const Prototype* prototype = Prototype::Of(*Template::Load(name));
        ASSERT_NE(prototype, nullptr);
        SceneObject* copy =
            name == std::string("Rig") ? clone : world.Instantiate(*Template::Load(name));
        EXPECT_EQ(Dump(*copy).dump(1), Dump(*prototype->Tree().Nodes.front().Object).dump(1));
    }
    // The order of a build from the file: the variant's own probe comes after the inner
    // template's children; the inactive sleeve's probe waits for its object.
    EXPECT_EQ(order, (std::vector<std::string>{"Rig:3", "LeftArm:1", "Hand:5", "LeftArm:4"}));
    // Shared data stays shared, not copied.
    EXPECT_EQ(clone->GetComponent<Probe>()->Tuning, Resources::Load<test::ProbeTuning>("Tuning"));
    EXPECT_EQ(clone->GetComponent<Probe>()->Spawn, Template::Load("Arm"));
}

TEST_F(PrototypeTest, SceneFileInstanceTakesItsOwnPropertiesChildrenAndOverridesOnTheClone) {
    auto file = data.Write("scenes/One.json", R"({"objects": [{"name": "Other"},
      {"template": "Rig", "name": "Big", "position": [9, 8, 7], "children": [{"name": "Extra"}],
       "overrides": [{"object": "LeftArm/Hand", "type": "Probe", "_count": 8,
                      "_target": "Other"}]}]})");
    SceneBuilder builder(world);
    SceneBuilder::Built built = builder.BuildSceneFile(file);
    builder.Finish(built);
    SceneObject* big = built.Roots.at(1).Get();
    EXPECT_EQ(big->Name(), "Big");
    EXPECT_EQ(big->GetTransform().LocalPosition(), Vec3(9, 8, 7));
    EXPECT_NE(big->Find("Extra"), nullptr);
    auto* hand = big->Find("LeftArm/Hand")->GetComponent<Probe>();
    EXPECT_EQ(hand->Count, 8);
    EXPECT_EQ(hand->Target.Get(), built.Roots.at(0).Get());
    EXPECT_EQ(big->GetComponent<Probe>()->Target.Get(), big->Find("LeftArm/Hand"));
    // The prototype is untouched by what the scene changed on its clone.
    SceneObject* plain = world.Instantiate(*Template::Load("Rig"));
    EXPECT_EQ(plain->Find("LeftArm/Hand")->GetComponent<Probe>()->Count, 5);
    EXPECT_EQ(plain->Find("Extra"), nullptr);
}

TEST_F(PrototypeTest, InstancesShareNothingWithEachOtherOrTheirPrototype) {
    auto rig = Template::Load("Rig");
    int awakened = 0;
    Probe::AwakeHook = [&](Probe&) { ++awakened; };
    SceneObject* first = world.Instantiate(*rig);
    const Json asBuilt = Dump(*first);
    first->GetComponent<Probe>()->Count = 99;
    first->GetComponent<CloneProbe>()->Links.clear();
    first->Find("LeftArm/Sleeve")->SetActive(true);
    first->Find("LeftArm")->SetName("Renamed");
    first->GetTransform().SetLocalPosition({5, 5, 5});
    SceneObject* second = world.Instantiate(*rig);
    EXPECT_EQ(Dump(*second).dump(1), asBuilt.dump(1));
    // Only the instances' probes were created: the prototype's never get a notice. (The first
    // instance's sleeve probe woke when its object was activated.)
    EXPECT_EQ(awakened, 4 + 1 + 4);
}

TEST_F(PrototypeTest, CopyOfALiveObjectTakesTheValuesItHasNowToTheBit) {
    SceneObject* outside = world.CreateObject("Outside");
    SceneObject* original = world.Instantiate(*Template::Load("Rig"));
    world.Frame(Frame60);
    auto* probe = original->GetComponent<Probe>();
    probe->Count = 42;
    probe->Speed = 0.3f;
    probe->Label = "changed";
    probe->Offset = {7, 8, 9};
    probe->Target = original->Find("LeftArm/Sleeve");
    probe->Peer = nullptr;
    auto* links = original->GetComponent<CloneProbe>();
    links->Links[0].Target = original->Find("LeftArm");
    links->Links.push_back({outside, 0.9f});
    links->Scratch = 7;
    // A rotation that its scene form (Euler angles) does not carry to the bit: the other of
    // its two quaternions, near the pole.
    links->Turn = -glm::angleAxis(1.5707f, glm::normalize(Vec3(1, 0.001f, 0.002f)));
    SaveContext plain;
    LoadContext reading;
    Quat roundTrip;
    FieldCodec<Quat>::Load(FieldCodec<Quat>::Save(links->Turn, plain), roundTrip, reading);
    ASSERT_NE(Dump4(roundTrip), Dump4(links->Turn));
    original->GetTransform().SetLocalRotation(glm::angleAxis(1.1f, glm::normalize(Vec3(3, -1, 2))));
    original->Find("LeftArm/Hand")->SetActive(false);
    original->Find("LeftArm")->GetComponent<ProbeKind>()->SetEnabled(true);
    const Json before = Dump(*original);

    SceneObject* copy = world.Instantiate(*original);
    EXPECT_EQ(Dump(*copy).dump(1), before.dump(1));
    EXPECT_EQ(Dump(*original).dump(1), before.dump(1));
    auto* copied = copy->GetComponent<CloneProbe>();
    EXPECT_EQ(copied->Links[0].Target.Get(), copy->Find("LeftArm"));
    EXPECT_EQ(copied->Links[1].Target.Get(), copy->Find("LeftArm/Hand"));
    EXPECT_EQ(copied->Links[2].Target.Get(), outside);
    EXPECT_EQ(copied->Scratch, 0);
    EXPECT_EQ(copy->GetComponent<Probe>()->Target.Get(), copy->Find("LeftArm/Sleeve"));
}

TEST_F(PrototypeTest, ForgettingTemplatesFreesOneThatSpawnsItself) {
    data.Write("templates/Spawner.json",
               R"({"name": "Spawner", "components": [{"type": "Probe", "_spawn": "Spawner"}]})");
    std::weak_ptr<const Template> weak;
    {
        auto spawner = Template::Load("Spawner");
        weak = spawner;
        SceneObject* copy = world.Instantiate(*spawner);
        EXPECT_EQ(copy->GetComponent<Probe>()->Spawn, spawner);
        world.Destroy(copy);
        world.Frame(Frame60);
    }
    // The prototype's probe holds the template that holds the prototype.
    ASSERT_FALSE(weak.expired());
    Template::ForgetLoaded();
    EXPECT_TRUE(weak.expired());
}

TEST_F(PrototypeTest, CopyOfAComponentMadeInCodeOnlyIsRefusedAndLeavesNothing) {
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* original = world.CreateObject("Original");
    original->AddComponent<Probe>();
    world.CreateObject("Child", original)->AddComponent<UnlistedProbe>();
    int awakened = 0;
    Probe::AwakeHook = [&](Probe&) { ++awakened; };
    try {
        world.Instantiate(*original, parent);
        ADD_FAILURE() << "no error";
    } catch (const SceneFileError& e) {
        EXPECT_STREQ(e.what(),
                     "copy of Original: object \"Parent/Original/Child\": unknown component type "
                     "\"UnlistedProbe\"");
    }
    world.Frame(Frame60);
    EXPECT_EQ(awakened, 0);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST_F(PrototypeTest, NestingLimitCountsAClonedTemplateAsIfItWereRead) {
    // 50 levels of the scene, one for the instance and the template's own: 100 is the limit.
    for (int own : {49, 50}) {
        SCOPED_TRACE(own);
        TempDataFolder folder;
        folder.Write("templates/Deep.json", test::DeepChildren(own));
        auto file = folder.Write(
            "scenes/Deep.json",
            R"({"objects": [)" + test::DeepChildren(50, R"({"template": "Deep"})") + "]}");
        World deep;
        if (own == 49) {
            EXPECT_NO_THROW(deep.LoadSceneFileNow(file.string()));
        } else {
            EXPECT_THROW(deep.LoadSceneFileNow(file.string()), SceneFileError);
        }
    }
}

}  // namespace
}  // namespace mr
