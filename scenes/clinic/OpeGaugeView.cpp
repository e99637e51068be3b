/*
 * Turns the fill amount of the gauge's material into the scale and position of its bar.
 */
#include "scenes/clinic/OpeGaugeView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace scenes::clinic {

void OpeGaugeView::LateUpdate() {
    auto* renderer = GetComponent<engine::Renderer>();
    engine::GameObject* fill = gameObject().FindChild("Fill");
    if (!renderer || !fill) return;
    const engine::MaterialPtr material = renderer->material();
    const float amount =
        material ? std::clamp(material->GetFloat("_FillAmount"), 0.0f, 1.0f) : 0.0f;
    fill->transform().localScale = {amount, 1.0f, 1.0f};
    // Scaling works about the centre, so the bar shifts left by half the missing width: amount 0.5
    // gives x -0.225, keeping the left edge at -0.45.
    fill->transform().localPosition = {-(1.0f - amount) * WIDTH / 2.0f, 0.0f, -0.01f};
}

}  // namespace scenes::clinic
