/*
 * Draws a full-screen advert card and keeps the caller's close callback until the close button is
 * pressed. One shared state serves all the functions, so there is a single advert at a time.
 * Showing it turns Input's modal flag on, and hide and reset turn it off. Drawing and pressing
 * both take the button's place from closeButtonRect, so the square seen is the area hit.
 */
#include "engine/ui/draw/AdvertOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/draw/TextPainter.h"

namespace engine {
namespace {

struct State {
    bool showing = false;
    AdvertOverlay::Kind kind = AdvertOverlay::Kind::Interstitial;
    std::string caption;
    std::function<void()> onClose;
};

// Never destroyed: the advert service may take its advert down while the
// program's statics are being torn down, after this one would have gone.
State& state() {
    static State* s = new State;
    return *s;
}

glm::vec2 screenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

void AdvertOverlay::show(Kind kind, std::string caption, std::function<void()> onClose) {
    // Replaces the whole state: the callback of an advert still showing is dropped without being
    // called.
    state() = {true, kind, std::move(caption), std::move(onClose)};
    Input::setModal(true);
}

void AdvertOverlay::hide() {
    // Drops the callback without running it; kind and caption stay readable until the next show or
    // reset.
    state().showing = false;
    state().onClose = {};
    Input::setModal(false);
}

bool AdvertOverlay::showing() {
    return state().showing;
}

AdvertOverlay::Kind AdvertOverlay::kind() {
    return state().kind;
}

void AdvertOverlay::setCaption(std::string caption) {
    state().caption = std::move(caption);
}

const std::string& AdvertOverlay::caption() {
    return state().caption;
}

void AdvertOverlay::reset() {
    state() = {};
    Input::setModal(false);
}

Rect AdvertOverlay::closeButtonRect() {
    const glm::vec2 s = screenSize();
    // On a 1080x1920 screen the side is 108 and the margin 32.4, so the square starts at (939.6,
    // 1779.6), the top right corner with y up. Below 320 pixels on the shorter side the 32 pixel
    // minimum applies.
    const float side = std::max(32.0f, 0.1f * std::min(s.x, s.y));
    const float margin = 0.03f * std::min(s.x, s.y);
    return {s.x - margin - side, s.y - margin - side, side, side};
}

bool AdvertOverlay::press(glm::vec2 screenPoint) {
    if (!showing() || !closeButtonRect().Contains(screenPoint)) return false;
    // Taken out first because hide() clears it, and run last so that a callback which shows
    // another advert does not have it hidden again.
    std::function<void()> onClose = std::move(state().onClose);
    hide();
    if (onClose) onClose();
    return true;
}

void AdvertOverlay::draw(Painter2D& painter) {
    if (!showing()) return;
    const glm::vec2 s = screenSize();
    const bool rewarded = kind() == Kind::Rewarded;
    // Opaque and drawn first: it covers the screen, and the card and texts go over it.
    painter.fillRect({0, 0}, s, {0.06f, 0.06f, 0.09f, 1.0f});
    // The advert's "creative": a coloured card with a title.
    const glm::vec2 cardMin{s.x * 0.08f, s.y * 0.3f}, cardMax{s.x * 0.92f, s.y * 0.7f};
    const glm::vec4 card =
        rewarded ? glm::vec4(0.93f, 0.72f, 0.20f, 1.0f) : glm::vec4(0.18f, 0.62f, 0.68f, 1.0f);
    painter.fillRect(cardMin, cardMax, card);
    TextPainter text;
    // 6% of the width, 64.8 pixels at 1080; under 200 pixels wide it stays at 12. The title sits
    // 2.4 em above the card's centre, the caption 1.5 em below.
    const float em = std::max(12.0f, s.x * 0.06f);
    const glm::vec2 mid = (cardMin + cardMax) * 0.5f;
    const glm::vec4 ink{1.0f, 1.0f, 1.0f, 1.0f};
    text.drawLine(painter, "AD", {mid.x, mid.y + em * 2.4f}, em * 2.0f, ink);
    text.drawLine(painter, rewarded ? "Rewarded advert" : "Interstitial advert", mid, em, ink);
    if (!caption().empty())
        text.drawLine(painter, caption(), {mid.x, mid.y - em * 1.5f}, em * 0.8f, ink);
    // Close button: a light square with a cross.
    const Rect close = closeButtonRect();
    painter.fillRect(close.min(), close.max(), {0.85f, 0.85f, 0.88f, 1.0f});
    text.drawLine(painter, "X", close.center(), close.height * 0.6f, {0.1f, 0.1f, 0.12f, 1.0f});
}

}  // namespace engine
