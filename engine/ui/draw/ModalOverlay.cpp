/*
 * Keeps one panel's state for the whole program and paints it over the frame. show() and hide()
 * change that state together with the modal flag in Input, so the two stay in step. press() ends
 * the panel through hide() and then calls the handler. Coordinates run upwards from the bottom
 * left.
 */
#include "engine/ui/draw/ModalOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/draw/TextPainter.h"

namespace engine {
namespace {

struct State {
    bool showing = false;
    ModalCard card;
    std::function<void()> onClose;
};

// Never destroyed: a service may take its panel down while the program's
// statics are being torn down, after this one would have gone.
State& state() {
    static State* s = new State;
    return *s;
}

glm::vec2 screenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

void ModalOverlay::show(ModalCard card, std::function<void()> onClose) {
    // Replaces whatever was showing; an earlier panel's handler is dropped without being run.
    state() = {true, std::move(card), std::move(onClose)};
    Input::setModal(true);
}

void ModalOverlay::hide() {
    state().showing = false;
    // The handler is discarded, not called, and the card stays readable through card() until the
    // next show() or reset().
    state().onClose = {};
    Input::setModal(false);
}

bool ModalOverlay::showing() {
    return state().showing;
}

const ModalCard& ModalOverlay::card() {
    return state().card;
}

void ModalOverlay::reset() {
    state() = {};
    Input::setModal(false);
}

Rect ModalOverlay::closeButtonRect() {
    const glm::vec2 s = screenSize();
    // At 1920 x 1080 the side is 108 and the margin 32.4, which puts the corner at (1779.6,
    // 939.6). The floor of 32 pixels applies once the shorter screen side is under 320.
    const float side = std::max(32.0f, 0.1f * std::min(s.x, s.y));
    const float margin = 0.03f * std::min(s.x, s.y);
    return {s.x - margin - side, s.y - margin - side, side, side};
}

bool ModalOverlay::press(glm::vec2 screenPoint) {
    if (!showing() || !closeButtonRect().Contains(screenPoint)) return false;
    // Taken out first because hide() clears it, and run last so that a handler may call show()
    // without the new panel being hidden again.
    std::function<void()> onClose = std::move(state().onClose);
    hide();
    if (onClose) onClose();
    return true;
}

void ModalOverlay::draw(Painter2D& painter) {
    if (!showing()) return;
    const glm::vec2 s = screenSize();
    const ModalCard& shown = card();
    painter.fillRect({0, 0}, s, {0.06f, 0.06f, 0.09f, 1.0f});
    const glm::vec2 cardMin{s.x * 0.08f, s.y * 0.3f}, cardMax{s.x * 0.92f, s.y * 0.7f};
    painter.fillRect(cardMin, cardMax, shown.colour);
    TextPainter text;
    const float em = std::max(12.0f, s.x * 0.06f);
    const glm::vec2 mid = (cardMin + cardMax) * 0.5f;
    const glm::vec4 ink{1.0f, 1.0f, 1.0f, 1.0f};
    if (!shown.badge.empty())
        text.drawLine(painter, shown.badge, {mid.x, mid.y + em * 2.4f}, em * 2.0f, ink);
    if (!shown.title.empty()) text.drawLine(painter, shown.title, mid, em, ink);
    if (!shown.caption.empty())
        text.drawLine(painter, shown.caption, {mid.x, mid.y - em * 1.5f}, em * 0.8f, ink);
    // Close button: a light square with a cross.
    const Rect close = closeButtonRect();
    painter.fillRect(close.min(), close.max(), {0.85f, 0.85f, 0.88f, 1.0f});
    text.drawLine(painter, "X", close.center(), close.height * 0.6f, {0.1f, 0.1f, 0.12f, 1.0f});
}

}  // namespace engine
