#pragma once
// A full-screen panel over the whole frame (window and screenshots) with a
// close button in its top-right corner, for whatever must hold the player's
// attention (a full-screen advert above the engine). It is modal: no
// pointer event reaches the game while it shows, headless or in the window.
// The window sends presses here instead; a press on the close button hides
// the panel and runs the close handler. What it shows is the caller's.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/Painter2D.h"
#include "engine/ui/Rect.h"

namespace engine {

// What the panel shows: a card of one colour with a big badge, a title and a
// caption line under it (empty lines are left out).
struct ModalCard {
    std::string badge;
    std::string title;
    std::string caption;
    glm::vec4 colour{0.18f, 0.62f, 0.68f, 1.0f};
};

class ModalOverlay {
  public:
    static void show(ModalCard card, std::function<void()> onClose = {});
    static void hide();
    [[nodiscard]] static bool showing();
    [[nodiscard]] static const ModalCard& card();

    // A press while the panel shows: true when it hit the close button (the
    // panel is then hidden and the close handler has run).
    static bool press(glm::vec2 screenPoint);
    // The close button in screen pixels for the current screen size.
    [[nodiscard]] static Rect closeButtonRect();

    static void draw(Painter2D& painter);
    static void reset();
};

}  // namespace engine
