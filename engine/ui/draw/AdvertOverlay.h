#pragma once
// The stand-in for a full-screen advert: while the advert service shows an
// interstitial or a rewarded advert, a panel covers the whole frame (window
// and screenshots) with a close button in its top-right corner. It is modal:
// no pointer event reaches the game while it shows, headless or in the
// window. The window sends presses here instead; a press on the close button
// hides the panel and runs the close handler (the service ends the advert).
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/Painter2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class AdvertOverlay {
  public:
    enum class Kind { Interstitial, Rewarded };

    static void show(Kind kind, std::string caption = {}, std::function<void()> onClose = {});
    static void hide();
    [[nodiscard]] static bool showing();
    [[nodiscard]] static Kind kind();
    // A second line under the title, such as a countdown to the reward.
    static void setCaption(std::string caption);
    [[nodiscard]] static const std::string& caption();

    // A press while the panel shows: true when it hit the close button (the
    // panel is then hidden and the close handler has run).
    static bool press(glm::vec2 screenPoint);
    // The close button in screen pixels for the current screen size.
    [[nodiscard]] static Rect closeButtonRect();

    static void draw(Painter2D& painter);
    static void reset();
};

}  // namespace engine
