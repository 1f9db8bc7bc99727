/*
 * Draws a flat front view of a monster from the parts list of its 3D figure. Show replaces the old
 * picture, reads the recipe from a sleeping copy of the model and passes it to Draw. Draw turns
 * each part of the first form into one or two flat shapes, sorts them by depth and creates an
 * image for each under the new picture.
 */
#include "ui/screens/MonsterPortrait.h"

#include <algorithm>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/figure/FigureRecipe.h"
#include "player/figure/MonsterFigure.h"
#include "player/monsters/MonsterView.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterPortrait);

namespace {

// One flat image to draw, in figure units until Draw scales it; Depth serves only for sorting.
struct Shape {
    float Depth = 0.0f;
    Vec2 Position{0.0f};
    Vec2 Size{0.0f};
    float Angle = 0.0f;
    const char* Sprite = "Circle";
    Color Tint;
};

}  // namespace

void MonsterPortrait::Fields(FieldVisitor& v) {
    v("_figureHeight", _figureHeight);
}

void MonsterPortrait::Show(const MonsterView& view) {
    if (SceneObject* old = _picture.Get()) {
        GetWorld().Destroy(old);
    }
    SceneObject* picture = GetWorld().CreateObject("Picture", &GetObject());
    RectTransform* layout = picture->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the picture over the whole portrait.
    layout->SetAnchorMin(Vec2(0.0f));
    layout->SetAnchorMax(Vec2(1.0f));
    layout->SetSizeDelta(Vec2(0.0f));
    // Set before Draw, which hangs its shapes under it, and also for a view without a model, so
    // the next Show removes the empty picture.
    _picture = picture;
    if (!view.MonsterModel) {
        return;
    }
    // The recipe is a field of the model's figure: a copy under a sleeping holder gives it
    // without building the 3D figure, and goes at the end of the frame.
    SceneObject* holder = GetWorld().CreateObject("PortraitSource", &GetObject());
    // Has to precede Instantiate, so that the copy is never active.
    holder->SetActive(false);
    SceneObject* copy = GetWorld().Instantiate(*view.MonsterModel, holder);
    // The flag includes inactive objects; the copy sleeps and would not be found without it.
    if (const MonsterFigure* figure = copy->GetComponentInChildren<MonsterFigure>(true)) {
        if (const FigureRecipe* recipe = figure->Recipe()) {
            Draw(*recipe);
        }
    }
    GetWorld().Destroy(holder);
}

void MonsterPortrait::Draw(const FigureRecipe& recipe) {
    const RectTransform* own = GetComponent<RectTransform>();
    const float height = own != nullptr ? own->Size().y : 100.0f;
    // Layout units per figure unit: a portrait 200 high and a figure height of 2 give 100. The
    // lower bound keeps a zero or negative height from breaking the division.
    const float unit = height / std::max(_figureHeight, 0.1f);
    std::vector<Shape> shapes;
    for (const FigurePart& part : recipe.Parts) {
        // Keeps parts whose form range includes 0: 0 to 2 is drawn, 1 to 2 is not.
        if (part.FromForm > 0 || part.ToForm < 0) {
            continue;  // the first form only
        }
        // Only the turn about the viewing axis survives in a flat picture; glm gives it in
        // radians.
        const float angle = glm::degrees(glm::eulerAngles(part.Rotation).z);
        // A part with Mirror set gives a second shape on the other side. At a scale of 100 and a
        // figure height of 2, a part at x 0.5, y 1.5 lands at -50, 50 and its twin at 50, 50.
        for (const bool mirrored : {false, true}) {
            if (mirrored && !part.Mirror) {
                continue;
            }
            const float side = mirrored ? -1.0f : 1.0f;
            Shape shape;
            shape.Depth = part.Position.z;
            // Seen from the front the figure's right (+x) is the picture's left.
            shape.Position = Vec2(-side * part.Position.x, part.Position.y - _figureHeight / 2.0f);
            // Capsules and cylinders are 2 units tall at scale 1, the other shapes 1.
            const bool tall =
                part.Shape == PrimitiveShape::Capsule || part.Shape == PrimitiveShape::Cylinder;
            // A capsule with y scale 0.4 is thus 0.8 tall, or 80 at a scale of 100.
            shape.Size = Vec2(part.Scale.x, part.Scale.y * (tall ? 2.0f : 1.0f));
            // Flipping x also flips the sense of the turn: a part at 30 degrees is drawn at -30
            // and its twin at 30.
            shape.Angle = -side * angle;
            // Shapes not named here, capsules included, use the circle.
            shape.Sprite = part.Shape == PrimitiveShape::Cube       ? "Rounded"
                           : part.Shape == PrimitiveShape::Cylinder ? ""
                           : part.Shape == PrimitiveShape::Cone     ? "Triangle"
                                                                    : "Circle";
            shape.Tint = part.Tint;
            shapes.push_back(shape);
        }
    }
    // Ascending z puts the parts nearest the viewer last, so they are created over those behind.
    // The stable sort keeps recipe order for equal depths, with a twin after its original.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const Shape& a, const Shape& b) { return a.Depth < b.Depth; });
    SceneObject* picture = _picture.Get();
    for (const Shape& shape : shapes) {
        SceneObject* object = GetWorld().CreateObject("Shape", picture);
        RectTransform* layout = object->AddComponent<RectTransform>();
        layout->SetAnchoredPosition(shape.Position * unit);
        layout->SetSizeDelta(shape.Size * unit);
        object->GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, shape.Angle));
        Image* image = object->AddComponent<Image>();
        image->SetSprite(shape.Sprite);
        image->SetColor(shape.Tint);
        // Keeps the shapes from catching pointer input meant for the controls around them.
        image->SetRaycastTarget(false);
    }
}

}  // namespace mr
