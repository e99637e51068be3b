#include "scenes/AssetPreloader.h"

#include "assets/gen/AssetWarmUp.h"
#include "scenes/ButtonFaces.h"

namespace scenes {

void AssetPreloader::Update() {
    (void)assets::AssetWarmUp::step();
    // Beside it, while any is left, one picture a frame of the fixed art the first scenes show.
    if (nextArt_ < 0) return;
    nextArt_ = ButtonFaces::paintAhead(nextArt_) ? nextArt_ + 1 : -1;
}

}  // namespace scenes
