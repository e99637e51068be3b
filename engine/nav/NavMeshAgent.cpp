/*
 * Passes the agent's calls on to NavMeshWorld, which owns the crowd and writes state back into the
 * agent's private fields. Calls that need the navigation make it through current(), while queries,
 * ResetPath and OnDestroy go through existing(), so none of those creates one.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavMeshWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

void NavMeshAgent::Awake() {
    NavMeshWorld::current().attach(*this);
}

void NavMeshAgent::OnDestroy() {
    if (NavMeshWorld* nav = NavMeshWorld::existing()) nav->detach(*this);
}

void NavMeshAgent::Update() {
    NavMeshWorld::current().stepOnce();
}

// The target is stored before the request because requestDestination reads it from the agent; it
// stays stored even when false is returned.
bool NavMeshAgent::SetDestination(glm::vec3 target) {
    destination_ = target;
    return NavMeshWorld::current().requestDestination(*this);
}

void NavMeshAgent::ResetPath() {
    if (NavMeshWorld* nav = NavMeshWorld::existing()) nav->stop(*this);
    // With hasPath_ false, place() does not ask for the old destination again after a bake.
    hasPath_ = arrived_ = pathFailed_ = false;
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    return NavMeshWorld::current().warp(*this, position);
}

bool NavMeshAgent::hasPath() const {
    return hasPath_ && !pathFailed_ && !pathPending();
}

bool NavMeshAgent::pathPending() const {
    const NavMeshWorld* nav = NavMeshWorld::existing();
    return nav && nav->pathPending(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const NavMeshWorld* nav = NavMeshWorld::existing();
    return nav ? nav->pathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    const NavMeshWorld* nav = NavMeshWorld::existing();
    return nav ? nav->remainingDistance(*this) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    const NavMeshWorld* nav = NavMeshWorld::existing();
    return nav ? nav->velocity(*this) : glm::vec3(0.0f);
}

}  // namespace engine
