#include "engine/nav/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/detour/TiledNavMeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// The end-of-frame system holds the only strong reference, so the navigation
// dies with the World that runs it.
std::weak_ptr<NavMeshWorld> g_nav;

// How far from the mesh an agent may stand and still be put on it, and how far a
// destination may lie from it.
constexpr glm::vec3 kPlaceHalfExtents{1.0f, 1.5f, 1.0f};
constexpr glm::vec3 kTargetHalfExtents{2.0f, 2.0f, 2.0f};
// An agent with no stopping distance arrives this close to its path's end (the
// crowd's braking only approaches it).
constexpr float kArriveDistance = 0.05f;
constexpr int kMaxNodes = 2048;
constexpr int kMaxStraightPath = 256;

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

const float* raw(const glm::vec3& v) {
    return &v.x;
}
glm::vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

bool pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

struct NavMeshWorld::State {
    TiledNavMeshBuilder builder;
    DetourNavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter filter;
    const void* owner = nullptr;

    [[nodiscard]] const dtCrowdAgent* agent(int index) const {
        return crowd && index >= 0 ? crowd->getAgent(index) : nullptr;
    }
    [[nodiscard]] dtPolyRef nearest(glm::vec3 p, glm::vec3 half, glm::vec3& onMesh) const {
        dtPolyRef ref = 0;
        float at[3];
        if (!query || dtStatusFailed(query->findNearestPoly(raw(p), raw(half), &filter, &ref, at)))
            return 0;
        if (ref) onMesh = vec(at);
        return ref;
    }
};

NavMeshWorld::NavMeshWorld() : state_(std::make_unique<State>()) {}
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
}

NavMeshWorld& NavMeshWorld::current() {
    if (auto nav = g_nav.lock()) return *nav;
    auto made = std::make_shared<NavMeshWorld>();
    g_nav = made;
    World::current().addEndOfFrameSystem([made] { made->endFrame(); });
    return *made;
}

NavMeshWorld* NavMeshWorld::existing() {
    return g_nav.lock().get();
}

void NavMeshWorld::endFrame() {
    stepped_ = false;
}

// ---- the mesh ----------------------------------------------------------------------

bool NavMeshWorld::bake(const NavGeometry& geometry, const NavBakeSettings& settings,
                        const void* owner) {
    // Where everyone stands and goes, to carry over onto the new mesh.
    struct Carried {
        NavMeshAgent* agent;
        glm::vec3 foot, velocity;
    };
    std::vector<Carried> carried;
    for (NavMeshAgent* a : agents_) {
        carried.push_back({a, footOf(*a), velocity(*a)});
        a->crowdIndex_ = -1;
    }
    State& s = *state_;
    s.crowd.reset();
    s.query.reset();
    s.mesh = s.builder.build(geometry, settings);
    s.owner = owner;
    if (s.mesh) {
        s.query.reset(dtAllocNavMeshQuery());
        s.crowd.reset(dtAllocCrowd());
        if (!s.query || dtStatusFailed(s.query->init(s.mesh.get(), kMaxNodes)) || !s.crowd ||
            !s.crowd->init(kMaxAgents, std::max(settings.agentRadius, 0.5f), s.mesh.get())) {
            s.crowd.reset();
            s.query.reset();
            s.mesh.reset();
        }
    }
    if (!s.mesh) return false;
    for (const Carried& c : carried)
        if (c.agent->isActiveAndEnabled()) place(*c.agent, c.foot, c.velocity);
    return true;
}

void NavMeshWorld::clear(const void* owner) {
    if (state_->owner != owner) return;
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    state_->crowd.reset();
    state_->query.reset();
    state_->mesh.reset();
    state_->owner = nullptr;
}

bool NavMeshWorld::hasMesh() const {
    return state_->mesh != nullptr;
}
int NavMeshWorld::tilesBuilt() const {
    return state_->builder.tilesBuilt();
}
int NavMeshWorld::tilesReused() const {
    return state_->builder.tilesReused();
}

bool NavMeshWorld::nearestPoint(glm::vec3 p, glm::vec3 halfExtents, glm::vec3& onMesh) const {
    return state_->nearest(p, halfExtents, onMesh) != 0;
}

bool NavMeshWorld::findPath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents,
                            std::vector<glm::vec3>& corners) const {
    constexpr int kMaxPolys = 256;
    constexpr int kMaxCorners = 64;
    corners.clear();
    glm::vec3 start{0.0f}, end{0.0f};
    const dtPolyRef startRef = state_->nearest(from, halfExtents, start);
    const dtPolyRef endRef = state_->nearest(to, halfExtents, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(state_->query->findPath(startRef, endRef, raw(start), raw(end),
                                               &state_->filter, polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return false;
    float points[kMaxCorners * 3];
    int count = 0;
    if (dtStatusFailed(state_->query->findStraightPath(
            raw(start), raw(end), polys, polyCount, points, nullptr, nullptr, &count, kMaxCorners)))
        return false;
    for (int i = 0; i < count; ++i) corners.push_back(vec(points + 3 * i));
    return !corners.empty();
}

// ---- agents on and off the mesh --------------------------------------------------------

void NavMeshWorld::attach(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    place(agent, footOf(agent), glm::vec3(0.0f));
}

void NavMeshWorld::detach(NavMeshAgent& agent) {
    leave(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

glm::vec3 NavMeshWorld::footOf(const NavMeshAgent& agent) const {
    if (const dtCrowdAgent* ag = state_->agent(agent.crowdIndex_)) return vec(ag->npos);
    return agent.transform().position() - glm::vec3(0.0f, agent.baseOffset, 0.0f);
}

namespace {
// Slower than this with nowhere to go, an agent stands.
constexpr float kStandingSpeed = 1e-3f;

bool standing(const dtCrowdAgent* ag) {
    return ag && ag->targetState == DT_CROWDAGENT_TARGET_NONE && dtVlen(ag->vel) < kStandingSpeed;
}

// One who stands holds its place rather than steering round those who pass
// (they steer round it), which spares the crowd's costliest work for half of
// a busy clinic's people.
dtCrowdAgentParams paramsOf(const NavMeshAgent& agent, bool stands) {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (!stands) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    return p;
}
}  // namespace

// Puts the agent into the crowd at the mesh point nearest to its foot point and
// gives its object that place; goes on towards its destination if it had one.
bool NavMeshWorld::place(NavMeshAgent& agent, glm::vec3 foot, glm::vec3 velocity) {
    leave(agent);
    State& s = *state_;
    glm::vec3 at;
    if (!s.crowd || !s.nearest(foot, kPlaceHalfExtents, at)) return false;
    const dtCrowdAgentParams params = paramsOf(agent, false);
    const int index = s.crowd->addAgent(raw(at), &params);
    if (index < 0) return false;
    agent.crowdIndex_ = index;
    dtVcopy(s.crowd->getEditableAgent(index)->vel, raw(velocity));
    writeBack(agent, 0.0f);
    // One that stopped short of its destination tries again: the new mesh may reach it.
    if (agent.hasPath_ && (!agent.arrived_ || agent.endedShort_)) requestDestination(agent);
    return true;
}

void NavMeshWorld::leave(NavMeshAgent& agent) {
    if (state_->crowd && agent.crowdIndex_ >= 0) state_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

bool NavMeshWorld::warp(NavMeshAgent& agent, glm::vec3 foot) {
    agent.arrived_ = false;
    return place(agent, foot, glm::vec3(0.0f));
}

bool NavMeshWorld::requestDestination(NavMeshAgent& agent) {
    syncBeforeStep(agent);
    State& s = *state_;
    if (agent.crowdIndex_ < 0) return false;
    glm::vec3 at;
    const dtPolyRef ref = s.nearest(agent.destination_, kTargetHalfExtents, at);
    if (!ref) return false;
    if (!s.crowd->requestMoveTarget(agent.crowdIndex_, ref, raw(at))) return false;
    agent.hasPath_ = true;
    agent.arrived_ = agent.pathFailed_ = false;
    return true;
}

void NavMeshWorld::stop(NavMeshAgent& agent) {
    if (state_->crowd && agent.crowdIndex_ >= 0) state_->crowd->resetMoveTarget(agent.crowdIndex_);
}

// ---- the step ------------------------------------------------------------------------

void NavMeshWorld::stepOnce() {
    if (stepped_) return;
    stepped_ = true;
    State& s = *state_;
    const float dt = Time::deltaTime;
    if (!s.crowd || dt <= 0.0f) return;
    stepAgents_.assign(agents_.begin(), agents_.end());
    for (NavMeshAgent* a : stepAgents_) syncBeforeStep(*a);
    s.crowd->update(dt, nullptr);
    for (NavMeshAgent* a : stepAgents_)
        if (a->crowdIndex_ >= 0) writeBack(*a, dt);
}

// Hidden agents leave the crowd (they are no obstacle), shown ones come back;
// an object moved by hand takes its agent along; settings and arrival are applied.
void NavMeshWorld::syncBeforeStep(NavMeshAgent& agent) {
    State& s = *state_;
    if (!s.crowd) return;
    if (!agent.isActiveAndEnabled()) {
        leave(agent);
        return;
    }
    const glm::vec3 now = agent.transform().position();
    const bool movedByHand =
        agent.updatePosition && agent.written_ && glm::length(now - agent.lastWritten_) > 1e-4f;
    if (agent.crowdIndex_ < 0 || movedByHand) {
        glm::vec3 foot = now - glm::vec3(0.0f, agent.baseOffset, 0.0f);
        if (!place(agent, foot, glm::vec3(0.0f))) return;
    }
    checkArrival(agent);
    const dtCrowdAgentParams params = paramsOf(agent, standing(s.agent(agent.crowdIndex_)));
    s.crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

// The crowd brakes into the end of a path but never quite stops: the agent
// arrives within its stopping distance and stands there (it coasts to a halt at
// its acceleration, so it leaves the crowd's path early enough for that).
void NavMeshWorld::checkArrival(NavMeshAgent& agent) {
    State& s = *state_;
    const dtCrowdAgent* ag = s.agent(agent.crowdIndex_);
    if (!ag || !agent.hasPath_ || agent.arrived_) return;
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.pathFailed_ = true;
        return;
    }
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const int n = ag->ncorners;
    if (n > 0 && !(ag->cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) return;
    float left = 0.0f;
    glm::vec3 from = vec(ag->npos);
    for (int i = 0; i < n; ++i) {
        left += glm::length(vec(&ag->cornerVerts[i * 3]) - from);
        from = vec(&ag->cornerVerts[i * 3]);
    }
    // Short of a stopping distance it starts braking in time to halt at it; the
    // crowd's own braking brings it to the path's end.
    float reach = kArriveDistance;
    if (agent.stoppingDistance > kArriveDistance) {
        const float speed = glm::length(vec(ag->vel));
        reach = agent.stoppingDistance;
        if (agent.acceleration > 0.0f) reach += speed * speed / (2.0f * agent.acceleration);
    }
    if (left > reach) return;
    agent.arrived_ = true;
    agent.endedShort_ = ag->corridor.getLastPoly() != ag->targetRef;
    agent.pathEnd_ = n > 0 ? from : vec(ag->npos);
    s.crowd->resetMoveTarget(agent.crowdIndex_);
}

void NavMeshWorld::writeBack(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* ag = state_->agent(agent.crowdIndex_);
    if (!ag) return;
    Transform& t = agent.transform();
    if (agent.updatePosition) {
        t.setPosition(vec(ag->npos) + glm::vec3(0.0f, agent.baseOffset, 0.0f));
        agent.lastWritten_ = t.position();
        agent.written_ = true;
    }
    const glm::vec3 v = vec(ag->vel);
    if (agent.updateRotation && dt > 0.0f && glm::length(glm::vec2(v.x, v.z)) > 0.01f) {
        const glm::quat want = Quaternion::LookRotation(glm::vec3(v.x, 0.0f, v.z));
        t.setRotation(Quaternion::RotateTowards(t.rotation(), want, agent.angularSpeed * dt));
    }
}

// ---- what agents report ----------------------------------------------------------------

bool NavMeshWorld::pathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = state_->agent(agent.crowdIndex_);
    return ag && agent.hasPath_ && !agent.arrived_ && pending(ag->targetState);
}

NavMeshPathStatus NavMeshWorld::pathStatus(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = state_->agent(agent.crowdIndex_);
    if (!ag || !agent.hasPath_ || agent.pathFailed_) return NavMeshPathStatus::PathInvalid;
    if (pending(ag->targetState)) return NavMeshPathStatus::PathComplete;
    if (agent.arrived_)
        return agent.endedShort_ ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // The corridor ends short of the polygon asked for when the target cannot be reached.
    const bool partial = ag->corridor.getLastPoly() != ag->targetRef;
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshWorld::remainingDistance(const NavMeshAgent& agent) const {
    const State& s = *state_;
    const dtCrowdAgent* ag = s.agent(agent.crowdIndex_);
    if (!agent.hasPath_ || agent.pathFailed_) return 0.0f;
    if (!ag || pending(ag->targetState)) return std::numeric_limits<float>::infinity();
    if (agent.arrived_) return glm::length(agent.pathEnd_ - vec(ag->npos));
    const dtPathCorridor& corridor = ag->corridor;
    float points[kMaxStraightPath * 3];
    int count = 0;
    if (dtStatusFailed(s.query->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(),
                                                 corridor.getPathCount(), points, nullptr, nullptr,
                                                 &count, kMaxStraightPath, 0)))
        return std::numeric_limits<float>::infinity();
    float total = 0.0f;
    glm::vec3 from = vec(ag->npos);
    for (int i = 0; i < count; ++i) {
        total += glm::length(vec(&points[i * 3]) - from);
        from = vec(&points[i * 3]);
    }
    return total;
}

glm::vec3 NavMeshWorld::velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = state_->agent(agent.crowdIndex_);
    return ag ? vec(ag->vel) : glm::vec3(0.0f);
}

int NavMeshWorld::agentsOnMesh() const {
    return static_cast<int>(std::count_if(
        agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

}  // namespace engine
