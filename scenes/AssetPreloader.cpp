#include "scenes/AssetPreloader.h"

#include "assets/gen/AssetWarmUp.h"
#include "engine/render/raster/FontCache.h"
#include "scenes/ButtonFaces.h"

namespace scenes {

void AssetPreloader::Update() {
    (void)assets::AssetWarmUp::step();
    // Beside it, while any is left, one piece of what the first scenes show:
    // the fonts (piece 0), then the fixed art, one picture a frame.
    if (nextUiPiece_ < 0) return;
    if (nextUiPiece_ == 0) {
        (void)engine::FontCache::shared().available();
        ++nextUiPiece_;
    } else {
        nextUiPiece_ = ButtonFaces::paintAhead(nextUiPiece_ - 1) ? nextUiPiece_ + 1 : -1;
    }
}

}  // namespace scenes
