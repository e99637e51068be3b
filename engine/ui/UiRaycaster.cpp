/*
 * Lists the drawn graphics with their screen rectangles and answers hit tests from that list.
 * Every query walks the root canvases afresh, laying out each object in its parent's frame before
 * its children. The list comes out in draw order, so the raycasts read it backwards to meet the
 * topmost graphic first. The scratch lists are shared between calls, so two queries must not run
 * at once.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
// Walks each canvas tree once, carrying the parent's frame and screen mapping
// down, so a whole pass costs one visit per object.
class UiRaycasterWalk {
    using Frame = RectTransform::Frame;
    using ScreenMap = RectTransform::ScreenMap;

  public:
    explicit UiRaycasterWalk(std::vector<UiRaycaster::Entry>& out) : out_(out) {}

    void canvas(Canvas& c) {
        const float s = c.effectiveScaleFactor();
        const glm::vec2 size = c.size();
        // The canvas origin is its centre. On a 1280x720 screen at scale 2 the size is 640x360
        // units and the offset (640, 360) pixels, so the left edge at -320 maps to 640 - 2 * 320 =
        // 0.
        ScreenMap map{size * s * 0.5f, {s, s}};
        const Frame frame{size, {0.5f, 0.5f}};
        collect(c.gameObject(), Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, map);
        for (GameObject* child : c.gameObject().children()) visit(*child, frame, map);
    }

  private:
    void visit(GameObject& g, const Frame& parent, const ScreenMap& parentMap) {
        // The object's own flag is enough: the walk enters only through active parents, and
        // returning here skips the whole subtree.
        if (!g.activeSelf()) return;
        Frame frame;
        Rect local;
        if (auto* rt = g.GetComponent<RectTransform>()) {
            // Must run before rectIn and before localPosition is read below, since it may lay the
            // position out again for the parent's current size.
            rt->syncIn(parent);
            local = rt->rectIn(parent);
            frame = {local.size(), rt->pivot};
        }
        const Transform& t = g.transform();
        // Under a parent map with offset (640, 360) and scale 2, a child at (10, 0) with
        // localScale 0.5 gets offset (660, 360) and scale 1.
        ScreenMap map{parentMap.apply({t.localPosition.x, t.localPosition.y}),
                      parentMap.scale * glm::vec2(t.localScale.x, t.localScale.y)};
        // Added before the children, which therefore come later in the list and count as on top.
        collect(g, local, map);
        for (GameObject* child : g.children()) visit(*child, frame, map);
    }

    void collect(GameObject& g, const Rect& local, const ScreenMap& map) {
        // The object's kept lookup names its first graphic (most objects hold
        // none); only the components after it need a cast.
        Graphic* first = g.GetComponent<Graphic>();
        if (!first) return;
        const auto& all = g.components();
        // The loop below has no end test: it relies on `first` being one of this object's own
        // components.
        auto it = all.begin();
        while (it->get() != first) ++it;
        for (; it != all.end(); ++it) {
            auto* graphic = it->get() == first ? first : dynamic_cast<Graphic*>(it->get());
            if (graphic && graphic->isDrawn())
                out_.push_back({graphic, RectTransform::mapRect(map, local)});
        }
    }

    std::vector<UiRaycaster::Entry>& out_;
};

namespace {

// Asked on every frame the pointer moves: the walk fills a list kept between
// calls, so a steady frame allocates nothing.
std::vector<UiRaycaster::Entry>& scratch() {
    static std::vector<UiRaycaster::Entry> entries;
    return entries;
}

std::vector<Canvas*>& canvasScratch() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void UiRaycaster::collectInDrawOrder(std::vector<Entry>& out) {
    out.clear();
    UiRaycasterWalk walk(out);
    std::vector<Canvas*>& canvases = canvasScratch();
    Canvas::rootCanvasesInDrawOrder(canvases);
    for (Canvas* c : canvases) walk.canvas(*c);
}

std::vector<UiRaycaster::Entry> UiRaycaster::graphicsInDrawOrder() {
    std::vector<Entry> out;
    collectInDrawOrder(out);
    return out;
}

std::vector<UiRaycaster::Entry> UiRaycaster::RaycastAll(glm::vec2 screenPoint) {
    std::vector<Entry> hits;
    // Refilled before it is read, so graphic pointers left from an earlier call are not used.
    std::vector<Entry>& all = scratch();
    collectInDrawOrder(all);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->graphic->raycastTarget && it->screenRect.Contains(screenPoint)) hits.push_back(*it);
    return hits;
}

Graphic* UiRaycaster::RaycastTopmost(glm::vec2 screenPoint) {
    std::vector<Entry>& all = scratch();
    collectInDrawOrder(all);
    // A graphic with raycastTarget off is passed over, and the point falls through to whatever
    // lies below it.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->graphic->raycastTarget && it->screenRect.Contains(screenPoint)) return it->graphic;
    return nullptr;
}

bool UiRaycaster::IsPointOverUi(glm::vec2 screenPoint) {
    return RaycastTopmost(screenPoint) != nullptr;
}

}  // namespace engine
