#include "player/figure/MonsterFigure.h"

#include <stdexcept>
#include <string>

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

namespace mr {

MR_REGISTER_COMPONENT(MonsterFigure);

namespace {

constexpr const char* FigureName = "Figure";
constexpr int BossForm = 3;
const Color BossEye{1.0f, 0.1f, 0.05f, 1.0f};
const Color BossEyeGlow{0.8f, 0.05f, 0.0f, 1.0f};

Quat MirrorRotation(const Quat& q) {
    // Reflecting across the YZ plane keeps turns about X and negates those about Y and Z.
    return {q.w, q.x, -q.y, -q.z};
}

}  // namespace

void MonsterFigure::Fields(FieldVisitor& v) {
    v("_recipe", _recipe);
    v("_form", _form);
    v("_footY", _footY);
    v("_animator", _animator);
    v("_restMotion", _restMotion);
}

void MonsterFigure::SetForm(int form) {
    if (form < 0 || form > BossForm) {
        throw std::invalid_argument("MonsterFigure form must be 0 to 3, got " +
                                    std::to_string(form));
    }
    _form = form;
}

void MonsterFigure::Awake() {
    SetForm(_form);
    if (!_animator) {
        _animator = GetComponentInParent<Animator>();
    }
    // A figure that came along with a copy of this object belongs to the original's build.
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->GetObject();
        if (object.Name() == FigureName) {
            object.SetActive(false);
            GetWorld().Destroy(&object);
        }
    }
    Build();
    Pose(PoseFor(CurrentMotion(), 0.0f, 0.0f));
}

void MonsterFigure::Build() {
    SceneObject* figure = GetWorld().CreateObject(FigureName, &GetObject());
    figure->GetTransform().SetLocalPosition({0.0f, _footY, 0.0f});
    _figure = figure;
    _joints.clear();
    if (!_recipe) {
        return;
    }
    for (const FigurePart& part : _recipe->Parts) {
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
    const FigureLimb limb = mirrored ? MirroredLimb(part.Limb) : part.Limb;
    const std::string name = part.Name + (mirrored ? "Mirrored" : "");

    SceneObject* parent = figure;
    Vec3 position = part.Position * flip;
    if (limb != FigureLimb::None) {
        parent = GetWorld().CreateObject(name + "Joint", figure);
        parent->GetTransform().SetLocalPosition(part.Joint * flip);
        position -= part.Joint * flip;
        _joints.push_back({ObjectRef<SceneObject>(parent), limb});
    }
    SceneObject* shape = GetWorld().CreateObject(name, parent);
    Transform& transform = shape->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(mirrored ? MirrorRotation(part.Rotation) : part.Rotation);
    transform.SetLocalScale(part.Scale);

    auto* renderer = shape->AddComponent<Renderer>();
    renderer->SetShape(part.Shape);
    const bool bossEye = part.Eye && _form == BossForm;
    MaterialProperties colours;
    colours.SetColor("_Color", bossEye ? BossEye : part.Tint);
    colours.SetColor("_EmissionColor", bossEye ? BossEyeGlow : part.Glow);
    renderer->SetPropertyBlock(colours);
}

FigureMotion MonsterFigure::CurrentMotion() const {
    const Animator* animator = _animator.Get();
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
    return state == Idle ? FigureMotion::Idle : FigureMotion::Rest;
}

void MonsterFigure::LateUpdate() {
    const Animator* animator = _animator.Get();
    const FigureMotion motion = CurrentMotion();
    float progress = 0.0f;
    if (animator != nullptr && animator->Controller() != nullptr) {
        progress = animator->CurrentStateInfo().NormalizedTime;
    } else {
        // Figures standing apart keep out of step with each other.
        const Vec3 at = GetTransform().Position();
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
    root.SetLocalPosition({0.0f, _footY + pose.Lift, 0.0f});
    root.SetLocalRotation(Rotation::FromEuler(pose.Tilt));
    for (const Joint& joint : _joints) {
        if (SceneObject* object = joint.Object.Get()) {
            object->GetTransform().SetLocalRotation(Rotation::FromEuler(pose.Of(joint.Limb)));
        }
    }
}

}  // namespace mr
