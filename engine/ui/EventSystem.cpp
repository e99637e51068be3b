/*
 * Turns the primary mouse button into UI callbacks. The current system's Update reads Input; a
 * press is raycast once to pick a click target and a drag target, which stay fixed until release,
 * while press_ carries the pointer's state from down through drag to up. The static queries use
 * the same raycast and upward handler search as a real press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

std::vector<EventSystem*>& registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}
long g_nextSequence = 0;

// The nearest object from `from` upwards with an active handler of kind H.
template <typename H>
GameObject* handlerObject(GameObject* from) {
    // The search starts at `from` itself, and a disabled handler does not end it: it goes on to
    // the parent.
    for (GameObject* g = from; g; g = g->parent())
        for (const auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
    return nullptr;
}

// Handlers are gathered before the first call, so a callback that adds a component does not
// disturb the loop over components().
template <typename H, typename Fn>
void sendTo(GameObject* target, Fn fn) {
    if (!target) return;
    std::vector<H*> handlers;
    for (const auto& c : target->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled())
            handlers.push_back(h);
    for (H* h : handlers) fn(*h);
}

glm::vec2 pointer() {
    const glm::vec3 p = Input::mousePosition();
    return {p.x, p.y};
}

}  // namespace

EventSystem::EventSystem() : sequence_(g_nextSequence++) {
    registry().push_back(this);
}

EventSystem::~EventSystem() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

EventSystem* EventSystem::current() {
    const auto& r = registry();
    // Newest first: disabling the newest system hands the pointer to the next older active one.
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

EventSystem* EventSystem::ensureExists() {
    if (EventSystem* es = current()) return es;
    if (!World::exists()) return nullptr;
    GameObject* holder = GameObject::Create("EventSystem");
    Object::DontDestroyOnLoad(holder);
    return holder->AddComponent<EventSystem>();
}

void EventSystem::installOverUiTest() {
    Input::setOverUiTest([](glm::vec2 at) { return UiRaycaster::IsPointOverUi(at); });
}

void EventSystem::Awake() {
    installOverUiTest();
}

// ---- the frame ---------------------------------------------------------------------

void EventSystem::Update() {
    // Several systems can update in one frame; without this test each would deliver the same
    // click.
    if (current() != this) return;
    const glm::vec2 at = pointer();
    if (Input::GetMouseButtonDown(0))
        pointerDown(at);
    else if (Input::GetMouseButton(0))
        pointerDrag(at);
    // A separate test, not an else: a press and release inside one frame still runs down and then
    // up.
    if (Input::GetMouseButtonUp(0)) pointerUp(at);
}

void EventSystem::pointerDown(glm::vec2 at) {
    GameObject* hit = RaycastObject(at);
    press_ = PointerEventData{at, at, {0.0f, 0.0f}, nullptr, hit};
    // Two searches, as the click and drag handlers may sit on different objects, such as a button
    // inside a slider.
    clickTarget_ = handlerObject<PointerClickHandler>(hit);
    dragTarget_ = handlerObject<PointerDragHandler>(hit);
    press_.pointerPress = clickTarget_ ? clickTarget_ : dragTarget_;
    // Set even when nothing was hit: the targets are then null, so sliding onto a button and
    // releasing there clicks nothing.
    pressing_ = true;
    sendTo<PointerDragHandler>(dragTarget_,
                               [&](PointerDragHandler& h) { h.OnPointerDown(press_); });
}

void EventSystem::pointerDrag(glm::vec2 at) {
    if (!pressing_) return;
    // Must come before the new position is stored: from x 100 to 104 the delta is 4, the other way
    // round it would be 0.
    press_.delta = at - press_.position;
    press_.position = at;
    if (press_.delta == glm::vec2(0.0f) || !dragTarget_.isAlive()) return;
    press_.pointerCurrent = RaycastObject(at);
    sendTo<PointerDragHandler>(dragTarget_, [&](PointerDragHandler& h) { h.OnDrag(press_); });
}

void EventSystem::pointerUp(glm::vec2 at) {
    if (!pressing_) return;
    // Cleared before the callbacks, so pressedObject() already answers nullptr in them, while the
    // event still names pointerPress.
    pressing_ = false;
    press_.delta = at - press_.position;
    press_.position = at;
    press_.pointerCurrent = RaycastObject(at);
    if (dragTarget_.isAlive())
        sendTo<PointerDragHandler>(dragTarget_,
                                   [&](PointerDragHandler& h) { h.OnPointerUp(press_); });
    // Compares handler objects, not graphics: pressing a button's label and releasing on its image
    // still clicks.
    const bool sameTarget =
        clickTarget_ && handlerObject<PointerClickHandler>(press_.pointerCurrent) == clickTarget_;
    if (sameTarget && clickTarget_.isAlive())
        sendTo<PointerClickHandler>(clickTarget_,
                                    [&](PointerClickHandler& h) { h.OnPointerClick(press_); });
    clickTarget_ = dragTarget_ = nullptr;
    press_.pointerPress = nullptr;
}

GameObject* EventSystem::pressedObject() const {
    return pressing_ ? press_.pointerPress.get() : nullptr;
}

// ---- queries ---------------------------------------------------------------------------

GameObject* EventSystem::RaycastObject(glm::vec2 screenPoint) {
    Graphic* top = UiRaycaster::RaycastTopmost(screenPoint);
    return top ? &top->gameObject() : nullptr;
}

Button* EventSystem::FindButtonAt(glm::vec2 screenPoint) {
    // Looks for a click handler, not a Button, so a nearer handler of another kind takes the tap
    // and the answer is nullptr.
    GameObject* target = handlerObject<PointerClickHandler>(RaycastObject(screenPoint));
    if (!target) return nullptr;
    Button* button = target->GetComponent<Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

std::vector<Button*> EventSystem::clickableButtons() {
    std::vector<Button*> out;
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder())
        for (Button* b : canvas->gameObject().GetComponentsInChildren<Button>()) {
            const RectTransform* rt = b->GetComponent<RectTransform>();
            if (rt && FindButtonAt(rt->screenCenter()) == b) out.push_back(b);
        }
    return out;
}

bool EventSystem::IsPointerOverGameObject() {
    return UiRaycaster::IsPointOverUi(pointer());
}

}  // namespace engine
