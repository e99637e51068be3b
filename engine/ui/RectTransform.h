#pragma once
// The layout rectangle of a UI object, relative to its parent's rectangle, as in
// the engine the game was designed for: anchors (fractions of the parent),
// pivot (fraction of this rectangle), anchored position (pivot relative to the
// anchor reference point) and size delta (size beyond the anchors' span).
// Scale stays on Transform (localScale) and the pivot's place in the parent is
// mirrored into Transform::localPosition (x, y): writing either one works.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    [[nodiscard]] glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    // Lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] glm::vec2 offsetMin() const;
    void setOffsetMin(glm::vec2 value);
    [[nodiscard]] glm::vec2 offsetMax() const;
    void setOffsetMax(glm::vec2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretch over the whole parent (anchors 0..1, no offsets).
    void stretchToParent();

    // The rectangle in its own space, relative to the pivot (canvas units).
    [[nodiscard]] Rect rect() const;
    // The rectangle on screen in pixels, origin bottom-left (Screen::width x Screen::height).
    [[nodiscard]] Rect screenRect() const;
    [[nodiscard]] glm::vec2 screenCenter() const { return screenRect().center(); }
    // A screen point in this rectangle's own space (relative to the pivot), and back.
    [[nodiscard]] glm::vec2 screenToLocal(glm::vec2 screenPoint) const;
    [[nodiscard]] glm::vec2 localToScreen(glm::vec2 localPoint) const;
    [[nodiscard]] Rect localToScreen(const Rect& localRect) const;
    // The root canvas this rectangle lies under, or nullptr.
    [[nodiscard]] Canvas* rootCanvas() const;

    // The size of the rectangle this one is laid out in (canvas units).
    [[nodiscard]] glm::vec2 parentSize() const;
    [[nodiscard]] glm::vec2 parentPivot() const;

  private:
    friend class UiRaycaster;
    friend class UiRaycasterWalk;
    // What a rectangle's children are laid out in: its size and pivot.
    struct Frame {
        glm::vec2 size{0.0f, 0.0f};
        glm::vec2 pivot{0.5f, 0.5f};
    };
    // Maps a point of an object's own space to screen pixels: offset + scale * p.
    struct ScreenMap {
        glm::vec2 offset{0.0f, 0.0f};
        glm::vec2 scale{1.0f, 1.0f};
        [[nodiscard]] glm::vec2 apply(glm::vec2 p) const { return offset + scale * p; }
    };

    [[nodiscard]] static Frame frameOf(const GameObject& object);
    [[nodiscard]] static ScreenMap screenMapOf(const GameObject& object);
    [[nodiscard]] static Rect mapRect(const ScreenMap& map, const Rect& local);
    [[nodiscard]] Frame parentFrame() const;
    [[nodiscard]] bool drivenByCanvas() const;
    [[nodiscard]] Rect rectIn(const Frame& parent) const;
    [[nodiscard]] glm::vec2 anchorReference(const Frame& parent) const;
    // Keeps anchoredPosition and Transform::localPosition in step: a position
    // written through the Transform is taken over, otherwise the anchored
    // position is laid out again for the parent's current size. The first time,
    // the Transform's position counts as made with centred anchors, so anchors
    // set after AddComponent keep anchoredPosition (0, 0) on a fresh object.
    void syncIn(const Frame& parent) const;

    mutable glm::vec2 anchored_{0.0f, 0.0f};
    mutable glm::vec2 lastLocal_{0.0f, 0.0f};
    mutable bool synced_ = false;
};

}  // namespace engine
