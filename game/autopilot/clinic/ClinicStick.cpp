/*
 * Turns a world walking direction into finger events. The first walk() only presses at the anchor,
 * later calls move the finger off it, and stand() lifts it. held_ tells a first frame from a later
 * one.
 */
#include "game/autopilot/clinic/ClinicStick.h"

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/core/ScriptedInput.h"

namespace game {
namespace {

// A sixteenth of the screen is full deflection; go a little past it.
constexpr float kDeflection = 1.5f / 16.0f;

}  // namespace

glm::vec2 ClinicStick::anchor() {
    return {static_cast<float>(engine::Screen::width) * 0.5f,
            static_cast<float>(engine::Screen::height) * 0.4f};
}

glm::vec2 ClinicStick::fingerFor(glm::vec2 anchor, glm::vec3 direction) {
    glm::vec2 flat{direction.x, direction.z};
    const float length = glm::length(flat);
    // A direction without a ground part has no angle, and dividing by its length would give NaN.
    if (length < 1e-5f) return anchor;
    flat /= length;
    // Each axis scales by its own screen side: at 1600 x 900, +x moves the finger 150 pixels and
    // +z about 84.
    return anchor + glm::vec2(flat.x * static_cast<float>(engine::Screen::width),
                              flat.y * static_cast<float>(engine::Screen::height)) *
                        kDeflection;
}

void ClinicStick::walk(engine::ScriptedInput& input, glm::vec3 direction) {
    if (!held_) {
        input.press(anchor());
        held_ = true;
        return;
    }
    input.moveTo(fingerFor(anchor(), direction));
}

void ClinicStick::stand(engine::ScriptedInput& input) {
    if (!held_) return;
    input.release();
    held_ = false;
}

}  // namespace game
