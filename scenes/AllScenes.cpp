#include "scenes/AllScenes.h"

#include "scenes/IntroScene.h"
#include "scenes/LauncherScene.h"
#include "scenes/MainScene.h"
#include "scenes/PhotoScene.h"
#include "scenes/ResourceScene.h"
#include "scenes/ResultScene.h"
#include "scenes/RewardItemInBoxScene.h"
#include "scenes/RewardItemScene.h"
#include "scenes/ShopScene.h"

namespace scenes {

void registerAllScenes() {
    registerLauncherScene();
    registerMainScene();
    registerResourceScene();
    registerPhotoScene();
    registerIntroScene();
    registerResultScene();
    registerRewardItemScene();
    registerRewardItemInBoxScene();
    registerShopScene();
}

}  // namespace scenes
