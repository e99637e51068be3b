/*
 * Computes UI rectangles from anchors, pivot and size, and maps them between local space and
 * screen pixels. Sizes are resolved by recursion up the parents until a root canvas, a plain
 * object or the top of the hierarchy supplies a frame. Positions live both here and in the
 * Transform; syncIn reconciles them, and must run before localPosition is read for mapping. Screen
 * mapping then climbs the same chain, composing positions and scales, and ends at the root canvas.
 * Nothing is cached but the last position written, so results follow changes to parents or screen.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

glm::vec2 lerp2(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

Canvas* rootCanvasOn(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

glm::vec2 screenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

// ---- layout frames -------------------------------------------------------------

RectTransform::Frame RectTransform::frameOf(const GameObject& object) {
    // A root canvas ignores its own anchors and pivot: its children are laid out in the whole
    // canvas around its centre.
    if (Canvas* canvas = rootCanvasOn(object)) return {canvas->size(), {0.5f, 0.5f}};
    if (auto* rt = object.GetComponent<RectTransform>())
        return {rt->rectIn(rt->parentFrame()).size(), rt->pivot};
    // With zero size, anchors have no effect and a child's size is its sizeDelta alone.
    return {};  // a plain object is a point
}

RectTransform::Frame RectTransform::parentFrame() const {
    const GameObject* parent = gameObject().parent();
    // The pivot is the lower-left corner, which matches screen pixels when there is no canvas to
    // add the half-screen offset.
    if (!parent) return {screenSize(), {0.0f, 0.0f}};
    return frameOf(*parent);
}

bool RectTransform::drivenByCanvas() const {
    return rootCanvasOn(gameObject()) != nullptr;
}

Rect RectTransform::rectIn(const Frame& parent) const {
    // In a parent 640 wide, anchors 0 to 1 with sizeDelta -20 give a width of 620; pivot 0.5 then
    // puts the left edge at -310.
    glm::vec2 size = drivenByCanvas() ? rootCanvasOn(gameObject())->size()
                                      : parent.size * (anchorMax - anchorMin) + sizeDelta;
    glm::vec2 p = drivenByCanvas() ? glm::vec2(0.5f) : pivot;
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::anchorReference(const Frame& parent) const {
    // The result is relative to the parent's pivot: in a parent 200 wide with pivot 0.5, both
    // anchors at 1 give 100, the right edge.
    return (lerp2(anchorMin, anchorMax, pivot) - parent.pivot) * parent.size;
}

void RectTransform::syncIn(const Frame& parent) const {
    if (drivenByCanvas()) return;
    glm::vec3& local = gameObject().transform().localPosition;
    const glm::vec2 reference = anchorReference(parent);
    const glm::vec2 now{local.x, local.y};
    // For a parent pivoted at its centre the subtracted term is zero, so a fresh object at local
    // (0, 0) gets anchored position (0, 0) whatever its anchors are.
    if (!synced_)
        anchored_ = now - (glm::vec2(0.5f) - parent.pivot) * parent.size;  // as if added centred
    else if (now != lastLocal_)
        anchored_ = now - reference;
    local.x = reference.x + anchored_.x;
    local.y = reference.y + anchored_.y;
    lastLocal_ = {local.x, local.y};
    synced_ = true;
}

// ---- anchored position and offsets ------------------------------------------------

glm::vec2 RectTransform::anchoredPosition() const {
    syncIn(parentFrame());
    return anchored_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    if (drivenByCanvas()) return;
    glm::vec3& local = gameObject().transform().localPosition;
    const glm::vec2 placed = anchorReference(parentFrame()) + position;
    anchored_ = position;
    local.x = placed.x;
    local.y = placed.y;
    // Recorded so that the next syncIn does not take this write for an outside move.
    lastLocal_ = placed;
    synced_ = true;
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::setOffsetMin(glm::vec2 value) {
    // The offset must be taken before sizeDelta changes, as offsetMin() depends on it. Moving the
    // minimum from -50 to -30 with size 100 and pivot 0.5 gives offset 20, size 80 and anchored
    // position 10, so the maximum stays at 50.
    const glm::vec2 offset = value - offsetMin();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta -= offset;
    setAnchoredPosition(anchored + offset * (glm::vec2(1.0f) - pivot));
}

void RectTransform::setOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - offsetMax();
    const glm::vec2 anchored = anchoredPosition();
    sizeDelta += offset;
    // The mirror of setOffsetMin: the pivot's share of the growth moves the position, so the
    // lower-left corner stays put.
    setAnchoredPosition(anchored + offset * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const glm::vec2 parent = parentSize();
    // Solves the size formula of rectIn for sizeDelta: size 300 in a parent 640 wide with anchors
    // 0 to 0.5 gives 300 - 320 = -20.
    sizeDelta[i] = size - parent[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    // Comes last because the placement is computed from the anchors just set.
    setAnchoredPosition({0.0f, 0.0f});
}

// ---- rectangles ------------------------------------------------------------------------

Rect RectTransform::rect() const {
    return rectIn(parentFrame());
}

glm::vec2 RectTransform::parentSize() const {
    return parentFrame().size;
}

glm::vec2 RectTransform::parentPivot() const {
    return parentFrame().pivot;
}

Canvas* RectTransform::rootCanvas() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (Canvas* c = rootCanvasOn(*g)) return c;
    return nullptr;
}

RectTransform::ScreenMap RectTransform::screenMapOf(const GameObject& object) {
    ScreenMap map;
    for (const GameObject* g = &object; g; g = g->parent()) {
        if (Canvas* canvas = rootCanvasOn(*g)) {
            const float s = canvas->effectiveScaleFactor();
            // Canvas space has its origin at the screen centre, hence the half screen. The
            // canvas's own Transform is not applied.
            map.offset = screenSize() * 0.5f + s * map.offset;
            map.scale *= s;
            return map;
        }
        // Brings localPosition up to date first; after a parent resize it would otherwise still
        // hold the old placement.
        if (auto* rt = g->GetComponent<RectTransform>()) rt->syncIn(rt->parentFrame());
        const Transform& t = g->transform();
        const glm::vec2 position{t.localPosition.x, t.localPosition.y};
        const glm::vec2 scale{t.localScale.x, t.localScale.y};
        // Applies the parent step to the map built so far: offset 10 under position 5 and scale 2
        // becomes 5 + 2 * 10 = 25.
        map.offset = position + scale * map.offset;
        map.scale *= scale;
    }
    return map;  // outside any canvas: canvas units are pixels
}

Rect RectTransform::mapRect(const ScreenMap& map, const Rect& local) {
    const glm::vec2 a = map.apply(local.min());
    const glm::vec2 b = map.apply(local.max());
    // A negative scale swaps the mapped corners, so they are sorted again to keep width and height
    // from going negative.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y));
}

Rect RectTransform::screenRect() const {
    return mapRect(screenMapOf(gameObject()), rect());
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 screenPoint) const {
    const ScreenMap map = screenMapOf(gameObject());
    glm::vec2 local{0.0f, 0.0f};
    for (int i = 0; i < 2; ++i)
        if (map.scale[i] != 0.0f) local[i] = (screenPoint[i] - map.offset[i]) / map.scale[i];
    return local;
}

glm::vec2 RectTransform::localToScreen(glm::vec2 localPoint) const {
    return screenMapOf(gameObject()).apply(localPoint);
}

Rect RectTransform::localToScreen(const Rect& localRect) const {
    return mapRect(screenMapOf(gameObject()), localRect);
}

}  // namespace engine
