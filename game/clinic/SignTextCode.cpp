/*
 * Mirrors one world text onto a canvas label. Each late frame seen() decides whether the label
 * shows, and only then are the words and the position copied over.
 */
#include "game/clinic/SignTextCode.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A world text scaled below this reads as shrunk away (a gain whose clip ended).
constexpr float kVisibleScale = 0.05f;

}  // namespace

void SignTextCode::Start() {
    if (!camera) camera = engine::GameObject::FindComponent<engine::Camera>("Main Camera");
}

bool SignTextCode::seen() const {
    if (!source || !label || !camera || !source->gameObject().activeInHierarchy()) return false;
    if (source->text.empty()) return false;
    // The lossy scale includes the parents' scales, so a text also counts as gone when an object
    // above it has shrunk.
    const glm::vec3 scale = source->transform().lossyScale();
    if (scale.x < kVisibleScale || scale.y < kVisibleScale) return false;
    // A negative depth lies behind the camera, where the projection would still give a screen
    // point and put the label in a wrong place.
    return camera->WorldToViewportPoint(source->transform().position()).z > 0.0f;
}

void SignTextCode::LateUpdate() {
    const bool show = seen();
    if (label && label->activeSelf() != show) label->SetActive(show);
    // Past this point source, label and camera are all set, because seen() has checked them.
    if (!show) return;
    auto* text = label->GetComponent<engine::Text>();
    auto* rect = label->GetComponent<engine::RectTransform>();
    if (!text || !rect) return;
    if (text->text != source->text) text->text = source->text;
    const glm::vec3 screen = camera->WorldToScreenPoint(source->transform().position());
    auto* parent =
        label->parent() ? label->parent()->GetComponent<engine::RectTransform>() : nullptr;
    // The anchored position is relative to the parent, so the screen point is first turned into
    // the parent's own coordinates.
    if (parent) rect->setAnchoredPosition(parent->screenToLocal({screen.x, screen.y}));
}

}  // namespace game
