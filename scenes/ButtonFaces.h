#pragma once
// The pictures of the buttons, rounded and shadowed, painted once per size
// and colour and shared by every button that looks the same.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace scenes {

class ButtonFaces {
  public:
    [[nodiscard]] static engine::SpritePtr face(glm::vec2 size, engine::Color32 colour);
    // A picture of the code-made screen art as a sprite (the whole texture).
    [[nodiscard]] static engine::SpritePtr sprite(engine::Texture2DPtr texture);
    // Screen art that looks the same wherever it shows (a star, the coin):
    // painted by `paint` the first time `name` is asked for, then shared.
    [[nodiscard]] static engine::SpritePtr art(const std::string& name,
                                               engine::Texture2DPtr (*paint)());
    // The fixed screen art, each shared by every scene that shows it.
    [[nodiscard]] static engine::SpritePtr coin();
    [[nodiscard]] static engine::SpritePtr logo();
    [[nodiscard]] static engine::SpritePtr star(bool on);
    [[nodiscard]] static engine::SpritePtr gear();
    [[nodiscard]] static engine::SpritePtr advertSign();
    [[nodiscard]] static engine::SpritePtr twinkle();
    // Paints fixed art number `piece` ahead of the scenes that show it (painted
    // art is only looked up) and returns it; null when there is no such piece.
    static engine::SpritePtr paintAhead(int piece);
};

}  // namespace scenes
