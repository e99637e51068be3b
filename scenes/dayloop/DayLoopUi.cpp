/*
 * Makes screen objects, simple sprites, effects and the camera for the scenes. rect() and
 * stretched() create placed objects, addImage() and addText() give them something to draw, and
 * button() joins these with a click handler. Plain and round sprites are painted pixel by pixel in
 * painted(). Screen objects carry kUiLayer, which sceneCamera() leaves out of its mask, so the
 * scene's view does not draw them a second time.
 */
#include "scenes/dayloop/DayLoopUi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/juice/ButtonSquash.h"
#include "scenes/ButtonFaces.h"
#include "scenes/TextStyle.h"
#include "scenes/prefabs/CustomerPrefab.h"

namespace scenes::dayloop {

using engine::GameObject;

GameObject* sceneCanvas(const std::string& name, int sortingOrder) {
    GameObject* canvas = GameObject::Create(name);
    canvas->layer = kUiLayer;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
}

GameObject* rect(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUiLayer;
    auto* r = go->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the rectangle's full size and does not depend
    // on the parent's.
    r->anchorMin = r->anchorMax = anchor;
    r->sizeDelta = size;
    r->setAnchoredPosition(position);
    return go;
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kUiLayer;
    go->AddComponent<engine::RectTransform>()->stretchToParent();
    return go;
}

namespace {

// Makes a new texture on every call; the name is a label, not a cache key, so two calls with one
// name give two textures.
engine::SpritePtr painted(const std::string& name, int size, engine::Color32 color, bool round) {
    auto texture = std::make_shared<engine::Texture2D>(size, size, engine::Color32{0, 0, 0, 0});
    texture->name = name;
    auto& px = texture->pixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1..1: at size 48, x 0 gives about -0.98 and x 47 about 0.98,
            // so the disc is symmetric.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            engine::Color32 c = color;
            if (round) {
                // Alpha is full up to a radius of about 0.908 and zero from 0.95. That band is
                // 1/24 wide, exactly one pixel at size 48, which smooths the edge.
                const float inside = std::clamp((0.95f - std::hypot(u, v)) * 24.0f, 0.0f, 1.0f);
                c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * inside));
            }
            px[static_cast<std::size_t>(y * size + x)] = c;
        }
    // The pixels were written through a reference, so the whole area is marked as changed before
    // Apply().
    texture->markDirty({0, 0, size, size});
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = name;
    return sprite;
}

// Overshoots a little and settles at 1.
float popScale(float t) {
    // Starts at 0 for t 0, peaks at about 1.1 near t 0.58 and ends at exactly 1.
    const float s = 1.70158f;
    const float p = t - 1.0f;
    return 1.0f + (s + 1.0f) * p * p * p + s * p * p;
}

}  // namespace

engine::SpritePtr solidSprite(const std::string& name, engine::Color32 color) {
    // Eight pixels are enough, since a single colour looks the same stretched to any size.
    return painted(name, 8, color, false);
}

engine::SpritePtr discSprite(const std::string& name, engine::Color32 color) {
    return painted(name, 48, color, true);
}

engine::Image* addImage(GameObject* go, engine::SpritePtr sprite, bool hit, engine::Color tint) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = tint;
    image->raycastTarget = hit;
    return image;
}

engine::Text* addText(GameObject* go, const std::string& text, float fontSize,
                      engine::Color color) {
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = color;
    // Lets a tap on a caption go through to the button's face behind it.
    t->raycastTarget = false;
    TextStyle::apply(*t);
    return t;
}

GameObject* label(const std::string& name, GameObject* parent, const std::string& text,
                  float fontSize, engine::Color color) {
    GameObject* go = stretched(name, parent);
    addText(go, text, fontSize, color);
    return go;
}

// An empty handler adds no listener, and an empty caption makes no "Text" child, which leaves room
// for the caller's own label.
GameObject* button(const std::string& name, GameObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, engine::Color32 color,
                   const std::string& caption, std::function<void()> onClick) {
    GameObject* go = rect(name, parent, anchor, position, size);
    // The face must be a raycast target, because the caption is not one and the button would get
    // no taps.
    engine::Image* face = addImage(go, ButtonFaces::face(size, color), true);
    auto* b = go->AddComponent<engine::Button>();
    b->targetGraphic = face;
    if (onClick) b->onClick.AddListener(std::move(onClick));
    go->AddComponent<game::ButtonSquash>();
    if (!caption.empty()) label("Text", go, caption, 32.0f);
    return go;
}

void addPopClip(engine::Animation& animation, const std::string& name, float length) {
    // The length is copied into the clip, which outlives this call, and must be above zero because
    // time is divided by it. Times past the end are clamped, so the object rests at scale 1.
    animation.AddClip(name, length, [length](GameObject& go, float t) {
        go.transform().localScale =
            glm::vec3(std::max(0.0f, popScale(std::clamp(t / length, 0.0f, 1.0f))));
    });
}

engine::ParticleSystem* addEffect(const std::string& name, GameObject* parent, glm::vec3 position,
                                  engine::Color color, int burst) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = position;
    auto* effect = go->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 1.0f;
    // Nothing is emitted over time; all particles come from the one burst at time 0, so each
    // showing needs the effect to be played again.
    effect->rateOverTime = 0.0f;
    effect->bursts = {{0.0f, burst}};
    effect->startLifetime = 0.8f;
    effect->startSpeed = 1.5f;
    effect->startSize = 0.08f;
    effect->startColor = color;
    effect->shapeRadius = 0.2f;
    return effect;
}

engine::Camera* sceneCamera(const std::string& name, glm::vec3 position, glm::vec3 target) {
    GameObject* go = GameObject::Create(name);
    go->tag = "MainCamera";
    go->transform().localPosition = position;
    // The position must be set first, because LookAt() works out the direction from where the
    // camera stands.
    go->transform().LookAt(target);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 30.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {1.0f, 0.92f, 0.94f, 1.0f};
    // The screen layer and the customer's face painter are drawn by their own cameras.
    camera->cullingMask = ~((1 << kUiLayer) | (1 << CustomerPrefab::kPaintLayer));
    return camera;
}

}  // namespace scenes::dayloop
