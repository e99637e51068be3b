/*
 * Walks the graphics in draw order and sends images to ImagePainter and texts to the text painter;
 * other graphics draw nothing. Before each one is painted, its colour is combined with the state
 * of the control that governs it. For images, the signs of the scales up to the canvas also decide
 * mirroring.
 */
#include "engine/ui/draw/UiRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/draw/BlitterPainter.h"
#include "engine/ui/draw/ImagePainter.h"

namespace engine {
namespace {

const glm::vec4 kPressed{0.784f, 0.784f, 0.784f, 1.0f};
const glm::vec4 kDisabled{0.784f, 0.784f, 0.784f, 0.5f};

// The control that tints this graphic: one naming it as its target, on its
// object or above, or one on its own object that names no target.
const Selectable* controlOf(const Graphic& graphic) {
    // The nearest object with a match wins. The canvas's own object is still examined before the
    // walk stops.
    for (const GameObject* o = &graphic.gameObject(); o; o = o->parent()) {
        for (const Selectable* s : o->GetComponents<Selectable>())
            if (s->targetGraphic == &graphic || (!s->targetGraphic && o == &graphic.gameObject()))
                return s;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Mirrored when an odd number of scales on the way up to the canvas are negative.
glm::bvec2 mirrored(const GameObject& object) {
    glm::bvec2 flip(false);
    for (const GameObject* o = &object; o; o = o->parent()) {
        const glm::vec3& s = o->transform().localScale;
        // Two negative scales cancel out: a flipped child inside a flipped parent is drawn
        // unmirrored.
        if (s.x < 0.0f) flip.x = !flip.x;
        if (s.y < 0.0f) flip.y = !flip.y;
        if (o->GetComponent<Canvas>()) break;
    }
    return flip;
}

}  // namespace

glm::vec4 UiRenderer::tintOf(const Graphic& graphic) {
    glm::vec4 tint{graphic.color.r, graphic.color.g, graphic.color.b, graphic.color.a};
    const Selectable* control = controlOf(graphic);
    if (!control) return tint;
    // Tested before the press, so a disabled control looks disabled even while held; it also
    // halves the alpha.
    if (!control->IsInteractable()) return tint * kDisabled;
    const EventSystem* events = EventSystem::current();
    if (events && events->pressedObject() == &control->gameObject()) return tint * kPressed;
    return tint;
}

void UiRenderer::render(RenderSurface target, RasterThreads* threads) {
    if (target.empty()) return;
    BlitterPainter painter(target, threads);
    render(painter);
}

void UiRenderer::render(Painter2D& painter) {
    for (const UiRaycaster::Entry& entry : UiRaycaster::graphicsInDrawOrder()) {
        if (const auto* image = dynamic_cast<const Image*>(entry.graphic)) {
            const glm::bvec2 flip = mirrored(image->gameObject());
            ImagePainter::draw(painter, *image, entry.screenRect, tintOf(*image), flip.x, flip.y);
        } else if (const auto* text = dynamic_cast<const Text*>(entry.graphic)) {
            const glm::vec4 tint = tintOf(*text);
            // TextPainter applies the text's own colour itself, so only the control's share of
            // alpha is passed: 0.4 over 0.8 gives 0.5. A fully transparent text passes 1 to avoid
            // dividing by zero.
            texts_.draw(painter, *text, text->color.a > 0.0f ? tint.a / text->color.a : 1.0f);
        }
    }
}

}  // namespace engine
