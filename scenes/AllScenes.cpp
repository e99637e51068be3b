#include "scenes/AllScenes.h"

#include "scenes/LauncherScene.h"
#include "scenes/MainScene.h"
#include "scenes/ResourceScene.h"

namespace scenes {

void registerAllScenes() {
    registerLauncherScene();
    registerMainScene();
    registerResourceScene();
}

}  // namespace scenes
