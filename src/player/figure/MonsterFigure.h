#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "player/figure/FigurePart.h"
#include "player/figure/FigurePose.h"

namespace mr {

class Animator;
class FigureRecipe;
class Monster;
class Renderer;
class SceneObject;

// Draws a body as a figure of simple shapes built from its family's recipe (`_recipe`) in
// form `_form` (0..2 the evolutions, 3 a boss), and moves its limbs with the state its
// animator plays: legs and arms swing while running, a punch, a two-handed slam, a victory
// dance, a fall. The figure stands with its feet `_footY` (in the parent's units) from the
// object's origin, so a body grown about its middle still stands on the ground.
//
// Drawing only: the figure's objects carry renderers and nothing else, and nothing in the
// game reads them. The animator is `_animator`, else the nearest on this object or above;
// without one the figure plays `_restMotion` on the world's clock (a loop a second). The figure is
// built at creation under a child "Figure"; a figure copied along with its object is thrown away
// and built afresh.
class MonsterFigure : public Component {
    MR_COMPONENT(MonsterFigure)

public:
    void Fields(FieldVisitor& v) override;
    bool LookOnly() const override { return true; }

    // The motion the animator's current state stands for (`_restMotion` without one).
    FigureMotion CurrentMotion() const;
    // Throws std::invalid_argument for a form outside 0..3.
    void SetForm(int form);
    int Form() const { return _form; }
    const FigureRecipe* Recipe() const { return _recipe.get(); }
    // The animator whose states move the figure; null when none was found.
    Animator* DrivingAnimator() const { return _animator.Get(); }
    SceneObject* Figure() const { return _figure.Get(); }
    // Whether the parts glow with the body's rage.
    bool Raging() const { return _raging; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Joint {
        ObjectRef<SceneObject> Object;
        FigureLimb Limb = FigureLimb::None;
    };

    void Build();
    void AddPart(const FigurePart& part, bool mirrored);
    void Pose(const FigurePose& pose);
    void ShowRage(bool raging);
    // The figure root's height in this object's units.
    float FootHeight() const;
    void BuildShadow();
    void PlaceShadow();

    std::shared_ptr<FigureRecipe> _recipe;
    int _form = 0;
    float _footY = 0.0f;
    FigureMotion _restMotion = FigureMotion::Idle;
    ObjectRef<Animator> _animator;
    bool _shadow = false;
    float _shadowSize = 1.4f;

    ObjectRef<SceneObject> _figure;
    ObjectRef<SceneObject> _shadowObject;
    ObjectRef<Monster> _monster;
    // Each part's renderer with its own glow, to add the rage's glow to and take it off again.
    std::vector<std::pair<ObjectRef<Renderer>, Color>> _glows;
    bool _raging = false;
    std::vector<Joint> _joints;
};

}  // namespace mr
