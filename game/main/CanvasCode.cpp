/*
 * Finds the main object on waking, then at start sets the canvas scaler for iPads.
 */
#include "game/main/CanvasCode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "game/main/MainCode.h"
#include "game/main/UtilityCode.h"

namespace game {

void CanvasCode::Awake() {
    if (engine::GameObject* main = engine::GameObject::Find("MainCode"))
        mainCode = main->GetComponent<MainCode>();
}

void CanvasCode::Start() {
    // Without the main code or its utility code the device can't be told, so the scene's own
    // scaling stays.
    if (!mainCode || !mainCode->utilityCode || !mainCode->utilityCode->isIPad()) return;
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->referenceResolution = {1000.0f, 600.0f};
}

}  // namespace game
