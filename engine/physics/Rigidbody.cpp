/*
 * Moves a body by its velocity under gravity, gathered forces and drag. Awake registers it with
 * the physics world, whose step calls integrate; AddForce either changes the velocity at once or
 * gathers acceleration that the next integrate uses up.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::~Rigidbody() {
    // The world clears registered_ on removal, so after OnDestroy this does nothing. existing() is
    // used because current() would create a physics world during teardown.
    if (registered_)
        if (PhysicsWorld* world = PhysicsWorld::existing()) world->remove(*this);
}

void Rigidbody::Awake() {
    PhysicsWorld::current().add(*this);
}

void Rigidbody::OnDestroy() {
    if (registered_)
        if (PhysicsWorld* world = PhysicsWorld::existing()) world->remove(*this);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps a zero or negative mass from dividing by zero or reversing the force.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force:
            // A force of 10 on mass 2 gathers 5, which adds 0.1 to the velocity in a step of 0.02;
            // as an impulse it adds 5 at once.
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::MovePosition(glm::vec3 world) {
    transform().setPosition(world);
}

void Rigidbody::integrate(float dt) {
    if (isKinematic || dt <= 0.0f) {
        // Dropped so that gathered forces do not fire later, when the body stops being kinematic.
        pendingAcceleration_ = glm::vec3(0.0f);
        return;
    }
    // Velocity changes before position: from rest, a step of 0.02 gives -0.1962 and a fall of
    // 0.003924 in that same step.
    if (useGravity) velocity += Physics::gravity * dt;
    velocity += pendingAcceleration_ * dt;
    pendingAcceleration_ = glm::vec3(0.0f);
    // Dividing this way slows the body without ever reversing it, however large drag * dt is.
    if (drag > 0.0f) velocity *= 1.0f / (1.0f + drag * dt);
    Transform& t = transform();
    t.setPosition(t.position() + velocity * dt);
    const float spin = glm::length(angularVelocity);
    if (spin > 1e-7f) {
        // Multiplying on the left turns about world axes, and normalizing stops rounding errors
        // from building up over many steps.
        t.setRotation(
            glm::normalize(glm::angleAxis(spin * dt, angularVelocity / spin) * t.rotation()));
        if (angularDrag > 0.0f) angularVelocity *= 1.0f / (1.0f + angularDrag * dt);
    }
}

}  // namespace engine
