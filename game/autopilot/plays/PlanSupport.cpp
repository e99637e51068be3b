/*
 * Gives the gesture plans their view of the scene and their OK tap. Components are looked up again
 * on each call, so no pointer is kept from one frame to the next. A missing piece yields a
 * fallback instead of an error: 1 for the day's data, 0 for a shape weight, null for a skin. tapOk
 * queues pointer steps at the button's place on screen rather than calling the button.
 */
#include "game/autopilot/plays/PlanSupport.h"

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "game/plays/SyringeMechanics.h"

namespace game {

int PlanSupport::stepData() {
    const MainCode* main = firstComponent<MainCode>();
    const DataCode* data = firstComponent<DataCode>();
    if (!main || !data) return 1;
    return data->getDataDays_Data(main->current_day_index, main->current_step_index);
}

bool PlanSupport::tapOk(engine::ScriptedInput& input) {
    const MainCode* main = firstComponent<MainCode>();
    engine::GameObject* ok = main ? main->objectUIOkButton : nullptr;
    if (!ok || !ok->activeInHierarchy()) return false;
    auto* rect = ok->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    input.press(rect->screenCenter());
    input.hold(1);
    input.release();
    return true;
}

glm::vec2 PlanSupport::freePoint(float y) {
    return {static_cast<float>(engine::Screen::width) * 0.5f,
            static_cast<float>(engine::Screen::height) * y};
}

float PlanSupport::shapeWeight(const engine::GameObject* object, std::string_view shape) {
    const auto* smr = object ? object->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return smr ? smr->GetBlendShapeWeight(smr->GetBlendShapeIndex(shape)) : 0.0f;
}

float PlanSupport::syringeAmount(const engine::GameObject* syringe, float held) {
    if (const engine::GameObject* skin = activeSkin(syringe, "skin_cylinder_"))
        return shapeWeight(skin, "push");
    // With no skin shown the amount is worked out from time. The first -PUSH_FULL / PUSH_SPEED
    // seconds of the hold do not count, the rest fills at FILL_SPEED, and the clamp turns too
    // short a hold into 0.
    const float filling = held - (-SyringeMechanics::PUSH_FULL / SyringeMechanics::PUSH_SPEED);
    return std::clamp(filling * SyringeMechanics::FILL_SPEED, 0.0f, SyringeMechanics::AMOUNT_MAX);
}

engine::GameObject* PlanSupport::activeSkin(const engine::GameObject* tool,
                                            std::string_view prefix) {
    if (!tool) return nullptr;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* skin = tool->FindChild(std::string(prefix) + std::to_string(i));
        if (skin && skin->activeInHierarchy()) return skin;
    }
    return nullptr;
}

}  // namespace game
