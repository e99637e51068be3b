#include "scenes/ButtonFaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "assets/gen/UiPictures.h"

namespace scenes {

engine::SpritePtr ButtonFaces::face(glm::vec2 size, engine::Color32 colour) {
    const int w = std::clamp(static_cast<int>(std::lround(size.x)), 4, 1024);
    const int h = std::clamp(static_cast<int>(std::lround(size.y)), 4, 1024);
    using Key = std::tuple<int, int, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>;
    static std::map<Key, engine::SpritePtr> shared;
    const Key key{w, h, colour.r, colour.g, colour.b, colour.a};
    if (auto it = shared.find(key); it != shared.end()) return it->second;
    engine::SpritePtr made = sprite(assets::UiPictures::button(w, h, colour));
    // A few dozen looks exist; the bound only guards against a caller making endless sizes.
    if (shared.size() < 256) shared.emplace(key, made);
    return made;
}

engine::SpritePtr ButtonFaces::art(const std::string& name, engine::Texture2DPtr (*paint)()) {
    static std::map<std::string, engine::SpritePtr> painted;
    engine::SpritePtr& made = painted[name];
    if (!made) made = sprite(paint());
    return made;
}

engine::SpritePtr ButtonFaces::coin() {
    return art("coin", [] { return assets::UiPictures::coin(); });
}

// Shared art outlives the scenes that show it: it waits packed until a drawer reads it.
engine::SpritePtr ButtonFaces::sprite(engine::Texture2DPtr texture) {
    texture->pack();
    auto made = engine::Sprite::Create(texture);
    made->name = texture->name;
    return made;
}

}  // namespace scenes
