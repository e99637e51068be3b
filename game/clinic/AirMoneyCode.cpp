/*
 * Moves one coin through three stages: a wait of `timer` seconds, a rise with sound, vibration and
 * animation, then a flight in Update once `air` is set. Two coroutines in a row drive the first
 * two stages.
 */
#include "game/clinic/AirMoneyCode.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/main/MainCode.h"
#include "game/main/SoundCode.h"
#include "game/main/UtilityCode.h"

namespace game {

void AirMoneyCode::Awake() {
    mainCode = engine::GameObject::FindComponent<MainCode>("MainCode");
}

void AirMoneyCode::Start() {
    // The wait is read here, so the creator has to set `timer` before Start runs.
    StartCoroutine(later(timer, &AirMoneyCode::invokeUp));
}

engine::Coroutine AirMoneyCode::later(float delay, void (AirMoneyCode::*step)()) {
    co_await engine::WaitForSeconds(delay);
    (this->*step)();
}

void AirMoneyCode::invokeUp() {
    if (mainCode) {
        if (mainCode->soundCode) mainCode->soundCode->playSE(1, true);
        if (mainCode->utilityCode) {
            mainCode->utilityCode->playVib(mainCode->data_vib);
            mainCode->utilityCode->setAnimation(&gameObject(), "anim_air_money");
        }
    }
    StartCoroutine(later(RISE_TIME, &AirMoneyCode::invokeAir));
}

void AirMoneyCode::invokeAir() {
    air = true;
}

void AirMoneyCode::Update() {
    if (!air) return;
    // A target gone with its scene leaves nothing to fly to.
    if (!objectAirMoneyTarget || objectAirMoneyTarget->isDestroyed()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    const glm::vec3 to = objectAirMoneyTarget->transform().position();
    const glm::vec3 from = transform().position();
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    // Guards the division when the coin already sits on its target.
    if (distance > 0.00001f)
        transform().setPosition(from + gap / distance * FLY_SPEED * engine::Time::deltaTime);
    // At 60 frames a second a step is about 0.27 units, far less than the arrival radius of 1, so
    // the coin doesn't jump past the target.
    if (glm::distance(transform().position(), to) < ARRIVE_DISTANCE)
        engine::Object::Destroy(&gameObject());
}

}  // namespace game
