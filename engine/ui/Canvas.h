#pragma once
// The root of a UI tree. Every canvas is drawn as a screen overlay: its
// rectangle is the whole screen in canvas units (screen pixels / scale factor,
// the scale coming from a CanvasScaler on the same object). Canvases draw in
// ascending sortingOrder, ties in creation order; inside a canvas later
// siblings and children draw on top.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;  // without a CanvasScaler

    // Installs the pointer-over-UI test and makes sure an EventSystem exists.
    void Awake() override;

    [[nodiscard]] float effectiveScaleFactor() const;
    // The canvas rectangle size in canvas units.
    [[nodiscard]] glm::vec2 size() const;
    // A canvas under another canvas lays out as a plain rectangle of its parent.
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] long sequence() const { return sequence_; }

    // Root canvases whose object is active in the hierarchy, in draw order (bottom first).
    [[nodiscard]] static std::vector<Canvas*> rootCanvasesInDrawOrder();
    // The same into `out`, whose storage is reused.
    static void rootCanvasesInDrawOrder(std::vector<Canvas*>& out);

  private:
    long sequence_;
};

}  // namespace engine
