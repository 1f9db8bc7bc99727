/*
 * Builds a monster's visible figure from a recipe as a tree of child objects and moves it to match
 * what the monster is doing. Awake finds the animator and monster, removes copied figures, then
 * builds the parts and the optional shadow. After that LateUpdate turns the animator's state into
 * a motion and progress, gets a pose from PoseFor and applies it to the joints created during the
 * build. The lists of joints and glows link the two phases: Pose turns the first, ShowRage
 * recolours the second.
 */
#include "player/figure/MonsterFigure.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/rendering/MaterialProperties.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/figure/FigureRecipe.h"
#include "player/monsters/Monster.h"
#include "player/rage/Rage.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterFigure);

namespace {

constexpr const char* FigureName = "Figure";
constexpr const char* ShadowName = "Shadow";
// Just above the ground, so the disc never flickers into it.
constexpr float ShadowLift = 0.03f;
// Both the highest form allowed and the one whose eyes change colour.
constexpr int BossForm = 3;
const Color BossEye{1.0f, 0.1f, 0.05f, 1.0f};
const Color BossEyeGlow{0.8f, 0.05f, 0.0f, 1.0f};
// Added to a part's own glow channel by channel; ShowRage sets the alpha itself.
const Color RageGlow{0.45f, 0.06f, 0.0f, 0.0f};

Quat MirrorRotation(const Quat& q) {
    // Reflecting across the YZ plane keeps turns about X and negates those about Y and Z.
    return {q.w, q.x, -q.y, -q.z};
}

// One material for every shadow: drawn, never changed.
std::shared_ptr<Material> ShadowMaterial() {
    // Made on the first call and kept by the static pointer, so later shadows share it.
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Blob shadow");
        m->SetShader("Shadow");
        m->SetColor("_Color", Color{0.0f, 0.0f, 0.0f, 0.4f});
        return m;
    }();
    return material;
}

}  // namespace

// The monster and the built objects are left out, since Awake finds or makes them anew.
void MonsterFigure::Fields(FieldVisitor& v) {
    v("_recipe", _recipe);
    v("_form", _form);
    v("_footY", _footY);
    v("_animator", _animator);
    v("_restMotion", _restMotion);
    v("_shadow", _shadow);
    v("_shadowSize", _shadowSize);
}

void MonsterFigure::SetForm(int form) {
    // Only stores the form; parts are picked by it when Build runs, so a later change does not
    // alter those already built.
    if (form < 0 || form > BossForm) {
        throw std::invalid_argument("MonsterFigure form must be 0 to 3, got " +
                                    std::to_string(form));
    }
    _form = form;
}

void MonsterFigure::Awake() {
    // Loading writes _form directly, so it is passed through SetForm to get the range check.
    SetForm(_form);
    if (!_animator) {
        _animator = GetComponentInParent<Animator>();
    }
    _monster = GetComponentInParent<Monster>();
    // A figure that came along with a copy of this object belongs to the original's build.
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->GetObject();
        // Matches by name alone, so child objects must not use these two names for anything else.
        if (object.Name() == FigureName || object.Name() == ShadowName) {
            object.SetActive(false);
            GetWorld().Destroy(&object);
        }
    }
    // The figure must exist before the shadow, which is placed under its feet. The pose at the end
    // puts the limbs in position before the first LateUpdate.
    Build();
    if (_shadow) {
        BuildShadow();
    }
    Pose(PoseFor(CurrentMotion(), 0.0f, 0.0f));
}

float MonsterFigure::FootHeight() const {
    // The object's own scale multiplies a child's local position, so it is divided out here: a
    // foot height of -1 at scale 2 gives -0.5, which scales back to -1. A zero scale skips the
    // division.
    const float scale = GetTransform().LocalScale().y;
    return scale != 0.0f ? _footY / scale : _footY;
}

void MonsterFigure::BuildShadow() {
    // The shadow hangs from this object and not from the figure, so the pose's tilt does not turn
    // it.
    SceneObject* shadow = GetWorld().CreateObject(ShadowName, &GetObject());
    _shadowObject = shadow;
    auto* renderer = shadow->AddComponent<Renderer>();
    renderer->SetShape(PrimitiveShape::Quad);
    renderer->SetSharedMaterial(ShadowMaterial());
    PlaceShadow();
}

void MonsterFigure::PlaceShadow() {
    SceneObject* shadow = _shadowObject.Get();
    SceneObject* figure = _figure.Get();
    if (shadow == nullptr || figure == nullptr) {
        return;
    }
    const Transform* parent = GetTransform().Parent();
    const Vec3 feet = figure->GetTransform().Position();
    // The parent's height counts as the ground. Without a parent the feet do, which leaves the
    // shadow at full size.
    const float ground = parent != nullptr ? parent->Position().y : feet.y;
    Transform& placed = shadow->GetTransform();
    placed.SetPosition({feet.x, ground + ShadowLift, feet.z});
    placed.SetRotation(Rotation::FromEuler({90.0f, 0.0f, 0.0f}));  // the quad's face up
    // Feet below the ground count as height 0, so the shadow never grows past its set size. One
    // unit up shrinks it to 1 / 1.3, about 77 percent.
    const float height = std::max(0.0f, feet.y - ground);
    placed.SetLocalScale(Vec3(_shadowSize / (1.0f + 0.3f * height)));
}

void MonsterFigure::Build() {
    SceneObject* figure = GetWorld().CreateObject(FigureName, &GetObject());
    figure->GetTransform().SetLocalPosition({0.0f, FootHeight(), 0.0f});
    _figure = figure;
    // Entries from an earlier build would point at its objects, so both lists start empty. New
    // parts carry their plain glow, hence the rage flag is reset as well and LateUpdate lights
    // them again if needed.
    _joints.clear();
    _glows.clear();
    _raging = false;
    // Without a recipe the empty figure root remains, which still lets the shadow be placed.
    if (!_recipe) {
        return;
    }
    for (const FigurePart& part : _recipe->Parts) {
        // Both ends are included: a part from form 1 to form 2 shows in 1 and 2, but not in 0 or
        // 3.
        if (_form < part.FromForm || _form > part.ToForm) {
            continue;
        }
        AddPart(part, false);
        if (part.Mirror) {
            AddPart(part, true);
        }
    }
}

void MonsterFigure::AddPart(const FigurePart& part, bool mirrored) {
    SceneObject* figure = _figure.Get();
    const Vec3 flip = mirrored ? Vec3(-1.0f, 1.0f, 1.0f) : Vec3(1.0f);
    // The limb is swapped along with the position, so a mirrored left arm follows the pose of the
    // right one.
    const FigureLimb limb = mirrored ? MirroredLimb(part.Limb) : part.Limb;
    const std::string name = part.Name + (mirrored ? "Mirrored" : "");

    SceneObject* parent = figure;
    Vec3 position = part.Position * flip;
    if (limb != FigureLimb::None) {
        parent = GetWorld().CreateObject(name + "Joint", figure);
        parent->GetTransform().SetLocalPosition(part.Joint * flip);
        // The shape becomes a child of the joint, so its position is taken relative to it: a part
        // at height 1 with its joint at 1.5 hangs at -0.5. Turning the joint then swings the shape
        // about that point.
        position -= part.Joint * flip;
        _joints.push_back({ObjectRef<SceneObject>(parent), limb});
    }
    SceneObject* shape = GetWorld().CreateObject(name, parent);
    Transform& transform = shape->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(mirrored ? MirrorRotation(part.Rotation) : part.Rotation);
    transform.SetLocalScale(part.Scale);

    auto* renderer = shape->AddComponent<Renderer>();
    // Figures are many and small on the screen: the coarse shapes keep their cost down.
    renderer->SetShape(part.Shape);
    renderer->SetMesh(PrimitiveMesh::GetCoarse(part.Shape));
    const bool bossEye = part.Eye && _form == BossForm;
    MaterialProperties colours;
    colours.SetColor("_Color", bossEye ? BossEye : part.Tint);
    colours.SetColor("_EmissionColor", bossEye ? BossEyeGlow : part.Glow);
    renderer->SetPropertyBlock(colours);
    // Keeps the unlit glow, so ShowRage can work from it and restore it exactly.
    _glows.emplace_back(ObjectRef<Renderer>(renderer), bossEye ? BossEyeGlow : part.Glow);
}

FigureMotion MonsterFigure::CurrentMotion() const {
    const Animator* animator = _animator.Get();
    // Without a running controller there is no state to read, so the configured motion is used.
    if (animator == nullptr || animator->Controller() == nullptr) {
        return _restMotion;
    }
    static const int Idle = Animator::NameToId("Idle");
    static const int Run = Animator::NameToId("Run");
    static const int Attack = Animator::NameToId("Attack");
    static const int PowerAttack = Animator::NameToId("PowerAttack");
    static const int Victory = Animator::NameToId("Victory");
    static const int Die = Animator::NameToId("Die");
    const int state = animator->CurrentStateInfo().NameId;
    if (state == Run) {
        return FigureMotion::Run;
    }
    if (state == Attack) {
        return FigureMotion::Attack;
    }
    if (state == PowerAttack) {
        return FigureMotion::PowerAttack;
    }
    if (state == Victory) {
        return FigureMotion::Victory;
    }
    if (state == Die) {
        return FigureMotion::Die;
    }
    // A state with none of these names shows the rest pose.
    return state == Idle ? FigureMotion::Idle : FigureMotion::Rest;
}

void MonsterFigure::ShowRage(bool raging) {
    _raging = raging;
    for (const auto& [entry, glow] : _glows) {
        if (Renderer* renderer = entry.Get()) {
            // Starts from the present block so that the part's "_Color" survives; only the
            // emission is replaced.
            MaterialProperties colours = renderer->PropertyBlock();
            const Color lit =
                raging ? Color{glow.R + RageGlow.R, glow.G + RageGlow.G, glow.B + RageGlow.B, 1.0f}
                       : glow;
            colours.SetColor("_EmissionColor", lit);
            renderer->SetPropertyBlock(colours);
        }
    }
}

void MonsterFigure::LateUpdate() {
    const Monster* monster = _monster.Get();
    const bool raging =
        monster != nullptr && monster->Rage() != nullptr && monster->Rage()->IsActive();
    // The colours are rewritten only when the rage state changes, not on each frame.
    if (raging != _raging) {
        ShowRage(raging);
    }
    const Animator* animator = _animator.Get();
    const FigureMotion motion = CurrentMotion();
    float progress = 0.0f;
    if (animator != nullptr && animator->Controller() != nullptr) {
        progress = animator->CurrentStateInfo().NormalizedTime;
    } else {
        // Figures standing apart keep out of step with each other.
        const Vec3 at = GetTransform().Position();
        // The world's clock stands in for the animator's time, shifted by position: figures one
        // unit apart along x differ by 0.37 of a pass.
        progress = GetWorld().GetTime().Now() + 0.37f * at.x + 0.13f * at.z;
    }
    Pose(PoseFor(motion, progress, _recipe ? _recipe->Stride : 0.0f));
}

void MonsterFigure::Pose(const FigurePose& pose) {
    SceneObject* figure = _figure.Get();
    if (figure == nullptr) {
        return;
    }
    Transform& root = figure->GetTransform();
    // Position and turns are set afresh from the pose, not added to the last ones, so nothing
    // drifts over time.
    root.SetLocalPosition({0.0f, FootHeight() + pose.Lift, 0.0f});
    root.SetLocalRotation(Rotation::FromEuler(pose.Tilt));
    // Several parts may share a limb; each has its own joint, and all of them get the same turn.
    for (const Joint& joint : _joints) {
        if (SceneObject* object = joint.Object.Get()) {
            object->GetTransform().SetLocalRotation(Rotation::FromEuler(pose.Of(joint.Limb)));
        }
    }
    // Comes last, because the shadow reads the world position the figure has just been given.
    PlaceShadow();
}

}  // namespace mr
