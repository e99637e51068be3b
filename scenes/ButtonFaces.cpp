/*
 * Paints buttons and fixed screen art on first request and hands out the same sprite afterwards.
 * Two function-local maps hold the results for the life of the program: one keyed by button size
 * and colour, the other by art name. Both routes make their sprites through sprite(), which packs
 * the texture first.
 */
#include "scenes/ButtonFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "assets/gen/UiPictures.h"

namespace scenes {

// Sizes are rounded before they become the key, so widths 299.6 and 300.4 share one 300-pixel
// picture. The clamp keeps each side within 4 to 1024, so a zero size still yields a picture.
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
    // With 256 looks stored, a new one is still returned but not kept, so asking for it again
    // paints it again.
    return made;
}

// The name alone is the key: a second painter passed under a used name is never run.
engine::SpritePtr ButtonFaces::art(const std::string& name, engine::Texture2DPtr (*paint)()) {
    static std::map<std::string, engine::SpritePtr> painted;
    // operator[] adds a null entry for a new name, and the reference lets the next line fill that
    // entry in place.
    engine::SpritePtr& made = painted[name];
    if (!made) made = sprite(paint());
    return made;
}

engine::SpritePtr ButtonFaces::coin() {
    return art("coin", [] { return assets::UiPictures::coin(); });
}

engine::SpritePtr ButtonFaces::logo() {
    return art("logo", [] { return assets::UiPictures::logo(); });
}

// The painter is a plain function pointer, which a capturing lambda cannot become, so each state
// has its own lambda and its own name.
engine::SpritePtr ButtonFaces::star(bool on) {
    return on ? art("star_on", [] { return assets::UiPictures::star(true); })
              : art("star_off", [] { return assets::UiPictures::star(false); });
}

engine::SpritePtr ButtonFaces::gear() {
    return art("gear", [] { return assets::UiPictures::gear(); });
}

engine::SpritePtr ButtonFaces::advertSign() {
    return art("advert_sign", [] { return assets::UiPictures::advertSign(); });
}

engine::SpritePtr ButtonFaces::twinkle() {
    return art("twinkle", [] { return assets::UiPictures::twinkle(); });
}

engine::SpritePtr ButtonFaces::paintAhead(int piece) {
    // The loading logo first: the main scene, built first, shows it.
    static constexpr std::array<engine::SpritePtr (*)(), 7> kFixedArt{
        &logo,   &advertSign, &gear, &coin, [] { return star(false); }, [] { return star(true); },
        &twinkle};
    // Callers count up from 0 until they get null: pieces 0 to 6 exist, and 7 ends the run.
    if (piece < 0 || piece >= static_cast<int>(kFixedArt.size())) return nullptr;
    return kFixedArt[static_cast<std::size_t>(piece)]();
}

// Shared art outlives the scenes that show it: it waits packed until a drawer reads it.
engine::SpritePtr ButtonFaces::sprite(engine::Texture2DPtr texture) {
    texture->pack();
    auto made = engine::Sprite::Create(texture);
    made->name = texture->name;
    return made;
}

}  // namespace scenes
