/*
 * Gathers the register function of every scene the game has into one call. Each demo and idle_go
 * function hands the scene manager a name and a builder, so calling it makes no objects; the
 * builder does that when it runs. A new scene needs both its include and its call here, or its
 * name never reaches the manager by this route.
 */
#include "scenes/AllScenes.h"

#include "scenes/DemoAScene.h"
#include "scenes/DemoBScene.h"
#include "scenes/DemoCScene.h"
#include "scenes/DemoDScene.h"
#include "scenes/IdleGoScene.h"
#include "scenes/IdleScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LauncherScene.h"
#include "scenes/MainScene.h"
#include "scenes/PhotoScene.h"
#include "scenes/Play0SpotsScene.h"
#include "scenes/Play1LipsScene.h"
#include "scenes/Play2EyeBrowsScene.h"
#include "scenes/Play3NoseHeightScene.h"
#include "scenes/Play4FaceLineScene.h"
#include "scenes/Play5EyeLashesScene.h"
#include "scenes/Play6BreastScene.h"
#include "scenes/Play7AcneScene.h"
#include "scenes/Play8UnwantedHairScene.h"
#include "scenes/Play9TeethScene.h"
#include "scenes/ResourceScene.h"
#include "scenes/ResultScene.h"
#include "scenes/RewardItemInBoxScene.h"
#include "scenes/RewardItemScene.h"
#include "scenes/ShopScene.h"

namespace scenes {

// The calls pass nothing to one another and return nothing, so none of them can tell this function
// that a registration failed.
void registerAllScenes() {
    registerLauncherScene();
    registerMainScene();
    registerResourceScene();
    registerPhotoScene();
    registerIntroScene();
    registerPlay0SpotsScene();
    registerPlay1LipsScene();
    registerPlay2EyeBrowsScene();
    registerPlay3NoseHeightScene();
    registerPlay4FaceLineScene();
    registerPlay5EyeLashesScene();
    registerPlay6BreastScene();
    registerPlay7AcneScene();
    registerPlay8UnwantedHairScene();
    registerPlay9TeethScene();
    registerResultScene();
    registerRewardItemScene();
    registerRewardItemInBoxScene();
    registerShopScene();
    registerIdleGoScene();
    registerIdleScene();
    registerDemoAScene();
    registerDemoBScene();
    registerDemoCScene();
    registerDemoDScene();
}

}  // namespace scenes
