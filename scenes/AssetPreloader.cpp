#include "scenes/AssetPreloader.h"

#include "assets/gen/AssetWarmUp.h"

namespace scenes {

void AssetPreloader::Update() {
    (void)assets::AssetWarmUp::step();
}

}  // namespace scenes
