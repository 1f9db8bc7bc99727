#include "platform/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/rendering/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace mr {
namespace {

// The components of an object that hear the pointer through interface I.
template <class I>
std::vector<std::pair<Component*, I*>> HandlersOn(const SceneObject& object) {
    std::vector<std::pair<Component*, I*>> found;
    for (const auto& c : object.Components()) {
        if (auto* handler = dynamic_cast<I*>(c.get()); handler && c->IsActiveAndEnabled()) {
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

void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        CollectGraphics(child->GetObject(), out);
    }
}

}  // namespace

UISystem::UISystem(World& world) : _world(world), _input(world.Require<Input>()) {}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : _world.FindAll<Canvas>()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

std::vector<Graphic*> UISystem::GraphicsOf(const Canvas& canvas) const {
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas.GetObject(), graphics);
    return graphics;
}

Graphic* UISystem::Raycast(Vec2 screenPoint) const {
    auto canvases = Canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if ((*c)->WorldSpace()) {
            continue;
        }
        auto graphics = GraphicsOf(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic& graphic = **g;
            RectTransform* layout = graphic.Layout();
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

void UISystem::SampleInput() {
    if (_world.Require<Screen>().Size() != _laidOutFor) {
        RebuildLayout();
    }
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
    _clickTarget = HandlerObject<IPointerClickHandler>(start);
    _upTarget = HandlerObject<IPointerUpHandler>(start);
    PointerEvent event{position, position};
    Tell<IPointerDownHandler>(_world, HandlerObject<IPointerDownHandler>(start), "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UISystem::Release(Vec2 position) {
    PointerEvent event{position, _pressPosition};
    SceneObject* pressedUp = _upTarget.Get();
    SceneObject* pressedClick = _clickTarget.Get();
    _upTarget = nullptr;
    _clickTarget = nullptr;
    Tell<IPointerUpHandler>(_world, pressedUp, "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (pressedClick == nullptr) {
        return;
    }
    Graphic* hit = Raycast(position);
    if (HandlerObject<IPointerClickHandler>(hit ? &hit->GetObject() : nullptr) == pressedClick) {
        Tell<IPointerClickHandler>(_world, pressedClick, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

}  // namespace mr
