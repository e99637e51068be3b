#pragma once
// Building blocks of the day-loop scenes (home, result, rewards, photo,
// shop): screen canvases, rectangles, images, texts, buttons, particle
// effects and the scene camera. Buttons are real engine buttons with a
// raycast-target image, so a tap at their centre presses them.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
class ParticleSystem;
class Animation;
class Camera;
}  // namespace engine

namespace scenes::dayloop {

inline constexpr int kUiLayer = 5;

// A scene's own screen canvas (drawn under the shared screen layer of "main").
engine::GameObject* sceneCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle anchored at `anchor` of its parent, its centre at `position`.
engine::GameObject* rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size);
engine::GameObject* stretched(const std::string& name, engine::GameObject* parent);

engine::SpritePtr solidSprite(const std::string& name, engine::Color32 color);
engine::SpritePtr discSprite(const std::string& name, engine::Color32 color);

engine::Image* addImage(engine::GameObject* go, engine::SpritePtr sprite, bool hit = false,
                        engine::Color tint = engine::Color::white());
engine::Text* addText(engine::GameObject* go, const std::string& text, float fontSize,
                      engine::Color color = engine::Color::white());
// A text filling its parent.
engine::GameObject* label(const std::string& name, engine::GameObject* parent,
                          const std::string& text, float fontSize,
                          engine::Color color = engine::Color::white());
engine::GameObject* button(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, engine::Color32 color,
                           const std::string& caption, std::function<void()> onClick);

// Clip "name" that grows the object from scale 0 to 1 with a little overshoot.
void addPopClip(engine::Animation& animation, const std::string& name, float length);
// A burst effect that waits to be played.
engine::ParticleSystem* addEffect(const std::string& name, engine::GameObject* parent,
                                  glm::vec3 position, engine::Color color, int burst = 30);
// The scene's view of the customer, tagged "MainCamera".
engine::Camera* sceneCamera(const std::string& name, glm::vec3 position, glm::vec3 target);

}  // namespace scenes::dayloop
