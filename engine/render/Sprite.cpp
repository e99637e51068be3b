/*
 * Builds sprites that share ownership of a texture and record which pixels of it they show.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, PixelRect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture) {
    // Sizes are read before the call below moves the pointer away; a null texture gives an empty
    // rectangle.
    PixelRect r{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return Create(std::move(texture), r);
}

}  // namespace engine
