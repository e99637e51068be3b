#include "engine/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    transform().setPosition(position + glm::vec3(0.0f, baseOffset, 0.0f));
    velocity_ = glm::vec3(0.0f);
    return true;
}

glm::vec3 NavMeshAgent::footPoint() const {
    return transform().position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? glm::length(destination_ - footPoint()) : 0.0f;
}

// Straight walk: the horizontal distance closes at `speed`; the height closes in
// proportion, so both arrive together.
void NavMeshAgent::Update() {
    velocity_ = glm::vec3(0.0f);
    const float dt = Time::deltaTime;
    if (!hasPath_ || isStopped || speed <= 0.0f || dt <= 0.0f || !updatePosition) return;
    Transform& t = transform();
    const glm::vec3 goal = destination_ + glm::vec3(0.0f, baseOffset, 0.0f);
    const glm::vec3 pos = t.position();
    const glm::vec3 toGoal = goal - pos;
    const float flat = glm::length(glm::vec2(toGoal.x, toGoal.z));
    const float left = flat - stoppingDistance;
    if (left <= 1e-5f) {
        if (flat <= 1e-5f) t.setPosition(goal);
        return;
    }
    const float travel = std::min(speed * dt, left);
    const glm::vec3 move = toGoal * (travel / flat);
    t.setPosition(pos + move);
    velocity_ = move / dt;
    if (updateRotation) {
        glm::quat want = Quaternion::LookRotation(glm::vec3(move.x, 0.0f, move.z));
        t.setRotation(Quaternion::RotateTowards(t.rotation(), want, angularSpeed * dt));
    }
}

}  // namespace engine
