#pragma once
// Hit tests of screen points against every drawn UI graphic of every root
// canvas, topmost first. Graphics of objects scaled to nothing are never hit.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class GameObject;

class UiRaycaster {
  public:
    struct Entry {
        Graphic* graphic = nullptr;
        Rect screenRect;
    };

    // Every drawn graphic in draw order, bottom first.
    [[nodiscard]] static std::vector<Entry> graphicsInDrawOrder();
    // The raycast targets under the point, topmost first.
    [[nodiscard]] static std::vector<Entry> RaycastAll(glm::vec2 screenPoint);
    [[nodiscard]] static Graphic* RaycastTopmost(glm::vec2 screenPoint);
    // True when any raycast-target graphic lies under the point.
    [[nodiscard]] static bool IsPointOverUi(glm::vec2 screenPoint);

  private:
    static void collectInDrawOrder(std::vector<Entry>& out);
};

}  // namespace engine
