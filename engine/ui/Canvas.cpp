/*
 * Keeps a registry of living canvases, works out their scale and size from the screen, and lists
 * the active root ones in draw order. Constructor and destructor keep the registry in step, so its
 * raw pointers stay valid. Sorting uses sortingOrder first and creation order for ties.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
long g_nextSequence = 0;

}  // namespace

Canvas::Canvas() : sequence_(g_nextSequence++) {
    registry().push_back(this);
}

Canvas::~Canvas() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Canvas::Awake() {
    EventSystem::installOverUiTest();
    EventSystem::ensureExists();
}

float Canvas::effectiveScaleFactor() const {
    float s = scaleFactor;
    // An enabled CanvasScaler on the same object overrides scaleFactor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled)
        s = scaler->scaleFor(
            {static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    // size() divides by this, so zero or negative factors become 1.
    return s > 0.0f ? s : 1.0f;
}

glm::vec2 Canvas::size() const {
    const float s = effectiveScaleFactor();
    // A 1920 by 1080 screen at factor 2 gives 960 by 540 canvas units.
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    rootCanvasesInDrawOrder(out);
    return out;
}

void Canvas::rootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    // Cleared but not released, so a caller can reuse the storage.
    out.clear();
    for (Canvas* c : registry())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Sequences are unique, so the order is total and a plain sort (which,
    // unlike a stable one, needs no buffer) gives the same order.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->sequence_ < b->sequence_;
    });
}

}  // namespace engine
