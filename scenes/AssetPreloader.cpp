#include "scenes/AssetPreloader.h"

#include "assets/gen/AssetWarmUp.h"
#include "engine/render/raster/FontCache.h"
#include "scenes/ButtonFaces.h"

namespace scenes {

void AssetPreloader::Update() {
    if (assets::AssetWarmUp::step()) return;
    // Piece 0 opens the fonts; the fixed art follows, one picture a frame.
    if (nextUiPiece_ == 0) {
        (void)engine::FontCache::shared().available();
        ++nextUiPiece_;
    } else if (ButtonFaces::paintAhead(nextUiPiece_ - 1)) {
        ++nextUiPiece_;
    }
}

}  // namespace scenes
