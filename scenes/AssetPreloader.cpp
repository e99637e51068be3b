#include "scenes/AssetPreloader.h"

#include "assets/gen/AssetWarmUp.h"
#include "scenes/ButtonFaces.h"
#include "scenes/MainScene.h"

namespace scenes {

void AssetPreloader::Update() {
    (void)assets::AssetWarmUp::step();
    // Beside it, while any is left, one picture a frame of the fixed art the first
    // scenes show, then of the main scene's play icons.
    if (nextArt_ >= 0) {
        nextArt_ = ButtonFaces::paintAhead(nextArt_) ? nextArt_ + 1 : -1;
    } else if (nextIcon_ >= 0) {
        nextIcon_ = paintPlayIconAhead(nextIcon_) ? nextIcon_ + 1 : -1;
    }
}

}  // namespace scenes
