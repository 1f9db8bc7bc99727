/*
 * Builds a small beast from a recipe, an animator and a template written to a temporary data
 * folder, and checks its figure's shapes, motion, copying and range of forms. Body writes and
 * loads the template for one form; instantiating it builds the figure straight away, so shapes can
 * be checked without running a frame. Motion needs frames: a test sets an animator parameter,
 * world.Frame advances the time, and the figure then takes its pose from the animator's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Probes.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/Template.h"
#include "player/figure/MonsterFigure.h"

namespace mr {
namespace {

using test::TempDataFolder;

// Seconds in one frame at 60 frames a second; tests reach a moment by counting frames, for example
// 12 frames for 0.2 s.
constexpr float Frame60 = 1.0f / 60.0f;

// A body, a horn of the middle form only, a mirrored arm and a mirrored leg, an eye.
constexpr const char* RecipeJson = R"({"Stride": 30, "Parts": [
  {"Name": "Body", "Shape": "Sphere", "Tint": "#336699", "Position": [0, 1, 0]},
  {"Name": "Horn", "Shape": "Cone", "Tint": "#FFFFFF", "Position": [0, 2, 0], "FromForm": 1,
   "ToForm": 1},
  {"Name": "Arm", "Shape": "Capsule", "Tint": "#336699", "Position": [-0.5, 1, 0],
   "Limb": "ArmLeft", "Joint": [-0.5, 1.3, 0], "Mirror": true},
  {"Name": "Leg", "Shape": "Capsule", "Tint": "#224466", "Position": [-0.2, 0.3, 0],
   "Limb": "LegLeft", "Joint": [-0.2, 0.6, 0], "Mirror": true},
  {"Name": "Eye", "Shape": "Sphere", "Tint": "#000000", "Position": [0, 1.7, 0.3], "Eye": true}
]})";

// Run has to pass through Idle's transition, while Die can be entered from any state. Die does not
// loop, so the figure can stay in its final pose.
constexpr const char* AnimatorJson = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Die", "type": "bool"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "transitions": [{"to": "Run", "conditions": [{"parameter": "Run"}]}]},
    {"name": "Run", "length": 0.8, "loop": true},
    {"name": "Die", "length": 1.0, "loop": false}],
  "anyState": [{"to": "Die", "conditions": [{"parameter": "Die"}]}]
})";

class MonsterFigureTest : public ::testing::Test {
protected:
    // Both files must exist before a body is made, because the template written by Body refers to
    // them by name.
    MonsterFigureTest() {
        data.Write("resources/Figures/FigureTestBeast.json", RecipeJson);
        data.Write("animators/FigureTestBeast.json", AnimatorJson);
    }

    // A body with a figure of `form` (and an animator when asked), built at once.
    SceneObject* Body(int form, bool animated) {
        // Templates are loaded once per name: one name per kind of body.
        const std::string name = "Beast" + std::to_string(form) + (animated ? "Animated" : "");
        // The name is unique to the form and the animator choice, for example Beast2Animated. The
        // comma after the animator belongs to the optional piece, so the component list stays
        // valid JSON without it.
        data.Write("templates/" + name + ".json",
                   R"({"name": ")" + name + R"(",
          "components": [)" +
                       (animated ? R"({"type": "Animator", "_controller": "FigureTestBeast"},)"
                                 : std::string()) +
                       R"({"type": "MonsterFigure",
             "_recipe": "Figures/FigureTestBeast", "_form": )" +
                       std::to_string(form) + R"(, "_footY": -1.0}]})");
        return world.Instantiate(*Template::Load(name));
    }

    // Names come in the order the renderers are found, and the tests compare that order as well as
    // the names.
    static std::vector<std::string> ShapeNames(const MonsterFigure& figure) {
        std::vector<std::string> names;
        for (Renderer* r : figure.Figure()->GetComponentsInChildren<Renderer>()) {
            names.push_back(r->GetObject().Name());
        }
        return names;
    }

    // Searches only the direct children of the figure and returns null when no joint has the name,
    // so callers check before use.
    static SceneObject* Joint(const MonsterFigure& figure, const std::string& name) {
        for (Transform* child : figure.Figure()->GetTransform().Children()) {
            if (child->GetObject().Name() == name) {
                return &child->GetObject();
            }
        }
        return nullptr;
    }

    // Declared before the world, so the folder is there first and is removed last, after the world
    // that was built from it.
    TempDataFolder data;
    World world;
};

TEST_F(MonsterFigureTest, EachFormBuildsItsOwnPartsWithMirrorsAndABossGetsGlowingEyes) {
    struct Case {
        int Form;
        std::vector<std::string> Shapes;
    };
    // Four recipe parts give six shapes, since the arm and the leg each bring a mirrored twin
    // right after themselves.
    const std::vector<std::string> plain{"Body", "Arm", "ArmMirrored", "Leg", "LegMirrored", "Eye"};
    std::vector<std::string> horned = plain;
    // The horn's range is form 1 to form 1, so only that form has it, in second place as in the
    // recipe.
    horned.insert(horned.begin() + 1, "Horn");
    const Case cases[] = {{0, plain}, {1, horned}, {2, plain}, {3, plain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        auto* figure = Body(c.Form, false)->GetComponent<MonsterFigure>();
        ASSERT_NE(nullptr, figure->Figure());
        EXPECT_EQ(c.Shapes, ShapeNames(*figure));
        // The figure stands with its feet below the body's origin.
        EXPECT_FLOAT_EQ(-1.0f, figure->Figure()->GetTransform().LocalPosition().y);
        const Renderer* eye = nullptr;
        for (Renderer* r : figure->Figure()->GetComponentsInChildren<Renderer>()) {
            if (r->GetObject().Name() == "Eye") {
                eye = r;
            }
        }
        ASSERT_NE(nullptr, eye);
        const Color tint = eye->ResolveColor("_Color", Color{});
        // Checks both directions: form 3 must have red eyes, and forms 0 to 2 must not. The
        // recipe's eye is black, so the red comes from the form.
        EXPECT_EQ(c.Form == 3, tint.R > 0.9f && tint.G < 0.2f) << "boss eyes are red";
    }
}

TEST_F(MonsterFigureTest, AMirroredLimbHangsOnTheOtherSideAndSwingsAgainstItsTwinWhenRunning) {
    SceneObject* body = Body(0, true);
    auto* figure = body->GetComponent<MonsterFigure>();
    // A joint is named after its part with "Joint" added; the twin's name has "Mirrored" in
    // between.
    SceneObject* left = Joint(*figure, "LegJoint");
    SceneObject* right = Joint(*figure, "LegMirroredJoint");
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, right);
    EXPECT_FLOAT_EQ(-0.2f, left->GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(0.2f, right->GetTransform().LocalPosition().x);

    // Run is still unset in this frame, so the animator stays in its default state and the figure
    // idles.
    world.Frame(Frame60);
    EXPECT_EQ(FigureMotion::Idle, figure->CurrentMotion());
    body->GetComponent<Animator>()->SetBool("Run", true);
    for (int i = 0; i < 12; ++i) {  // a quarter of the 0.8 s stride
        world.Frame(Frame60);
    }
    EXPECT_EQ(FigureMotion::Run, figure->CurrentMotion());
    // Angles are read as 0 to 360 degrees, so a leg swung to -30 shows as 330. That is why the
    // twin is compared through 360 - r.x.
    const Vec3 l = Rotation::ToEuler(left->GetTransform().LocalRotation());
    const Vec3 r = Rotation::ToEuler(right->GetTransform().LocalRotation());
    // Near full stride: one leg forward, the other back by the same angle.
    EXPECT_NEAR(l.x, 360.0f - r.x, 0.5f);
    // Folds the angle to its size whichever way the leg swings: 330 becomes 30. Without this
    // check, two legs hanging still could pass as a matching pair. The recipe's stride is 30, so
    // more than 20 means a real step.
    EXPECT_GT(std::min(l.x, 360.0f - l.x), 20.0f);
}

TEST_F(MonsterFigureTest, ADyingBodyFallsOverAndStaysDown) {
    SceneObject* body = Body(0, true);
    auto* figure = body->GetComponent<MonsterFigure>();
    body->GetComponent<Animator>()->SetBool("Die", true);
    // 90 frames are 1.5 s, half a second beyond the 1 s Die state, so this also shows that the
    // body does not get up again.
    for (int i = 0; i < 90; ++i) {
        world.Frame(Frame60);
    }
    EXPECT_EQ(FigureMotion::Die, figure->CurrentMotion());
    // Lying on its back: the figure's up points backwards.
    const Vec3 up = figure->Figure()->GetTransform().Up();
    // Tipping by -90 degrees about X turns up from (0, 1, 0) to (0, 0, -1).
    EXPECT_NEAR(-1.0f, up.z, 1e-3f);
}

TEST_F(MonsterFigureTest, ACopiedBodyEndsWithOneFigureOfItsOwn) {
    SceneObject* original = Body(2, false);
    // The copy takes over the original's built figure as a child and also builds its own, so for a
    // moment it has two.
    SceneObject* copy = world.Instantiate(*original);
    world.Frame(Frame60);  // the copied figure is freed at the end of the frame
    int figures = 0;
    for (Transform* child : copy->GetTransform().Children()) {
        // The comparison adds 1 for each child named Figure and 0 for the others.
        figures += child->GetObject().Name() == "Figure";
    }
    EXPECT_EQ(1, figures);
    auto* figure = copy->GetComponent<MonsterFigure>();
    // The component must refer to the figure that survived, not to the one that was freed.
    EXPECT_EQ(&figure->Figure()->GetTransform(), copy->GetTransform().Children().front());
    EXPECT_EQ(6u, ShapeNames(*figure).size());  // the big form has no horn
}

TEST_F(MonsterFigureTest, AFormOutsideTheRangeIsRefused) {
    auto* figure = Body(0, false)->GetComponent<MonsterFigure>();
    // Forms run from 0 to 3, so 4 and -1 are the nearest values outside. The check must come
    // before any change, as the form is still 0 afterwards.
    EXPECT_THROW(figure->SetForm(4), std::invalid_argument);
    EXPECT_THROW(figure->SetForm(-1), std::invalid_argument);
    EXPECT_EQ(0, figure->Form());
}

}  // namespace
}  // namespace mr
