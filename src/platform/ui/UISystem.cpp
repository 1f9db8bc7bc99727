/*
 * Keeps the registered canvases, lays them out when the screen size differs from the last layout,
 * and turns presses and releases into handler calls. SampleInput drives this: Press raycasts and
 * remembers the click and pointer-up targets, and Release takes and clears them. Raycast relies on
 * order: RootCanvases sorts from bottom to top, GraphicsOf lists a parent before its children, and
 * the search walks both backwards. Handlers are found by climbing from the hit graphic, and an
 * exception from one is reported to the world.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/rendering/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace mr {
namespace {

// The components of an object that hear the pointer through interface I.
template <class I>
std::vector<std::pair<Component*, I*>> HandlersOn(const SceneObject& object) {
    // Gathered into a list of its own, so that Tell calls the handlers only after the walk over
    // the object's components is over. An object whose handlers are all disabled gives an empty
    // list, and HandlerObject then moves on to the parent.
    std::vector<std::pair<Component*, I*>> found;
    for (const auto& c : object.Components()) {
        if (auto* handler = detail::AsComponent<I>(c.get()); handler && c->IsActiveAndEnabled()) {
            found.emplace_back(c.get(), handler);
        }
    }
    return found;
}

// The first object from `start` up that has a handler of I.
template <class I>
SceneObject* HandlerObject(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
        if (!HandlersOn<I>(*o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Tells every handler of I on `object`; a throwing handler is logged and the rest still hear.
template <class I, class Call>
void Tell(World& world, SceneObject* object, const char* notice, Call call) {
    // Null means that nothing was hit or that no object on the way up listens.
    if (object == nullptr) {
        return;
    }
    for (auto [component, handler] : HandlersOn<I>(*object)) {
        try {
            call(*handler);
        } catch (...) {
            world.ReportComponentError(*component, notice, std::current_exception());
        }
    }
}

// Below an object active in the hierarchy, a child is active exactly when it is active itself.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
    for (const auto& c : object.Components()) {
        if (auto* g = detail::AsComponent<Graphic>(c.get());
            g && g->Enabled() && !g->IsDestroyRequested()) {
            // Added before the children are visited, so a child comes later in the list and counts
            // as lying on top of its parent.
            out.push_back(g);
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetObject().ActiveSelf()) {
            CollectGraphics(child->GetObject(), out);
        }
    }
}

// Sibling indices from the scene's roots down: ordering by it is hierarchy order.
std::vector<int> HierarchyKey(const World& world, const SceneObject& object) {
    // The third child of the second root gets {1, 2}: the climb collects 2, then the root's index
    // 1, and the reversal puts the root first. Vectors compare element by element and a shorter
    // prefix sorts first, so an ancestor precedes its descendants.
    std::vector<int> key;
    const Transform* t = &object.GetTransform();
    for (; t->Parent() != nullptr; t = t->Parent()) {
        key.push_back(t->SiblingIndex());
    }
    const auto& roots = world.Roots();
    auto root = std::find_if(roots.begin(), roots.end(),
                             [&](const auto& r) { return &r->GetTransform() == t; });
    key.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

UISystem::UISystem(World& world) : _world(world), _input(world.Require<Input>()) {}

void UISystem::Register(Canvas& canvas) {
    // Registering a canvas again moves it to the end rather than listing it twice.
    Unregister(canvas);
    _canvases.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(_canvases, [&](const ObjectRef<Canvas>& c) {
        // Entries whose canvas no longer resolves are dropped along the way.
        return c.Get() == nullptr || c.Get() == &canvas;
    });
}

std::vector<Canvas*> UISystem::Canvases() const {
    return RootCanvases(false);
}

std::vector<Canvas*> UISystem::RootCanvases(bool screenSpaceOnly) const {
    struct Entry {
        Canvas* Root;
        std::vector<int> Key;
    };
    std::vector<Entry> roots;
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (c != nullptr && (!screenSpaceOnly || !c->WorldSpace()) && c->IsActiveAndEnabled() &&
            c->IsRootCanvas()) {
            roots.push_back({c, HierarchyKey(_world, c->GetObject())});
        }
    }
    // The sorting order decides first; the hierarchy key only breaks ties. The keys are computed
    // once per canvas beforehand, so the comparisons do not climb the hierarchy.
    std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.Root->SortingOrder() != b.Root->SortingOrder()) {
            return a.Root->SortingOrder() < b.Root->SortingOrder();
        }
        return a.Key < b.Key;
    });
    std::vector<Canvas*> ordered;
    for (const Entry& e : roots) {
        ordered.push_back(e.Root);
    }
    return ordered;
}

std::vector<Graphic*> UISystem::GraphicsOf(const Canvas& canvas) const {
    std::vector<Graphic*> graphics;
    // CollectGraphics checks only each child's own active flag, so its starting object must be
    // active in the whole hierarchy.
    if (canvas.GetObject().ActiveInHierarchy()) {
        CollectGraphics(canvas.GetObject(), graphics);
    }
    return graphics;
}

Graphic* UISystem::Raycast(Vec2 screenPoint) const {
    // World-space canvases (labels over walls and heads) never catch the pointer: left out
    // before ordering, which costs a walk to the roots per canvas.
    auto canvases = RootCanvases(true);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = GraphicsOf(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic& graphic = **g;
            RectTransform* layout = graphic.Layout();
            // A graphic that fails one of these tests is passed over and does not hide what lies
            // beneath it, so the search goes on to lower graphics and canvases.
            if (graphic.RaycastTarget() && layout && layout->ScreenRect().Contains(screenPoint) &&
                CanvasGroup::On(graphic.GetObject()).BlocksRaycasts) {
                return &graphic;
            }
        }
    }
    return nullptr;
}

void UISystem::RebuildLayout() {
    _laidOutFor = _world.Require<Screen>().Size();
    for (Canvas* c : Canvases()) {
        c->RebuildLayout();
    }
}

SceneObject* UISystem::ClickTargetAt(Vec2 screenPoint) const {
    Graphic* hit = Raycast(screenPoint);
    return HandlerObject<IPointerClickHandler>(hit ? &hit->GetObject() : nullptr);
}

std::optional<Vec2> UISystem::ButtonCentre(std::string_view name) {
    // A caller may ask before SampleInput has seen a new screen size, and the centre would then
    // come from the old layout.
    if (_world.Require<Screen>().Size() != _laidOutFor) {
        RebuildLayout();
    }
    auto named = [name](const Button& button) {
        const SceneObject& object = button.GetObject();
        if (object.Name() == name) {
            return true;
        }
        return std::any_of(object.Components().begin(), object.Components().end(),
                           [name](const auto& c) { return c->TypeName() == name; });
    };
    auto usable = [](const Button& button) {
        const CanvasGroup::Effect effect = CanvasGroup::On(button.GetObject());
        return button.IsInteractable() && effect.Alpha > 0.0f && effect.BlocksRaycasts;
    };
    const Button* first = nullptr;
    for (const Button* button : _world.FindAll<Button>()) {
        if (!button->Enabled() || !named(*button)) {
            continue;
        }
        // A usable match ends the search at once. Otherwise the first match is kept as a fallback:
        // with a locked button followed by a usable one of the same name, the second is chosen.
        if (usable(*button)) {
            first = button;
            break;
        }
        if (first == nullptr) {
            first = button;
        }
    }
    const RectTransform* layout = first ? first->GetComponent<RectTransform>() : nullptr;
    if (layout == nullptr) {
        return std::nullopt;
    }
    return layout->ScreenRect().Center();
}

void UISystem::SampleInput() {
    // Done before the held check, so the layout follows a resize even while the pointer is
    // ignored.
    if (_world.Require<Screen>().Size() != _laidOutFor) {
        RebuildLayout();
    }
    if (_world.GameHeld()) {
        // The pointer is on the ad over the game: no control beneath hears it, and a press
        // begun before the ad came up is not completed into a click after it.
        _clickTarget = nullptr;
        _upTarget = nullptr;
        return;
    }
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still finds its targets and can click.
    if (_input.PointerPressedThisFrame()) {
        Press(_input.PointerPosition());
    }
    if (_input.PointerReleasedThisFrame()) {
        Release(_input.PointerPosition());
    }
}

void UISystem::Press(Vec2 position) {
    _pressPosition = position;
    Graphic* hit = Raycast(position);
    SceneObject* start = hit ? &hit->GetObject() : nullptr;
    // The two targets are looked up separately, because the nearest click handler and the nearest
    // pointer-up handler may sit on different objects. Both are stored before the pointer-down
    // handlers run, so PressedClickTarget() already answers for this press inside them.
    _clickTarget = HandlerObject<IPointerClickHandler>(start);
    _upTarget = HandlerObject<IPointerUpHandler>(start);
    PointerEvent event{position, position};
    Tell<IPointerDownHandler>(_world, HandlerObject<IPointerDownHandler>(start), "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UISystem::Release(Vec2 position) {
    PointerEvent event{position, _pressPosition};
    // The targets are copied and cleared before any handler runs, so PressedClickTarget() is
    // already null inside OnPointerUp and OnPointerClick.
    SceneObject* pressedUp = _upTarget.Get();
    SceneObject* pressedClick = _clickTarget.Get();
    _upTarget = nullptr;
    _clickTarget = nullptr;
    Tell<IPointerUpHandler>(_world, pressedUp, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (pressedClick == nullptr) {
        return;
    }
    // Raycast again after the pointer-up handlers, so anything they hid or moved counts. Pressing
    // a button's icon and releasing on its text still clicks, as both climb to the same handler
    // object.
    Graphic* hit = Raycast(position);
    if (HandlerObject<IPointerClickHandler>(hit ? &hit->GetObject() : nullptr) == pressedClick) {
        Tell<IPointerClickHandler>(_world, pressedClick, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

}  // namespace mr
