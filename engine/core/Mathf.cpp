/*
 * Implements the scalar and quaternion helpers on top of glm. Angle functions build on Repeat to
 * wrap degrees, and the quaternion code converts to radians only at the glm calls. Interpolation
 * clamps t in the plain versions and leaves it free in the Unclamped ones. The functions keep no
 * state: SmoothDamp carries its motion in the caller's velocity, which must be passed back on the
 * next call.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Time.h"

namespace engine {

float Mathf::Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
int Mathf::Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Also works for a descending range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the larger magnitude; the tiny floor lets 0 and 0 match under the
    // strict comparison.
    return std::abs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor, unlike truncation, brings negative t into range: t = -1, length = 3 gives -1 + 3 = 2.
    // The clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the doubled period back: t = 5, length = 3 gives 3 - |5 - 3| = 1.
    return length - std::abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20, the short way round.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target so the step takes the short way. The result isn't
    // wrapped: from 350 towards 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

// The spring's exact decay exp(-omega dt) is replaced by its usual rational
// approximation; the step is clamped so the result never passes the target.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Leaves velocity untouched on a paused frame and keeps the division by deltaTime below valid.
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Caps the distance the spring sees, and so its speed: maxSpeed 10 with smoothTime 0.5 allows
    // 5 units. The target is then pulled in to match, which is why the real one is saved first.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Equal answers mean the real target was reached or passed, from either side. Going from 0 to
    // 10 with output 10.2 both are true; going from 10 to 0 with output -0.2 both are false.
    // Snapping there also zeroes velocity.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime);
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 originalTarget = target;
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Shortens the whole vector instead of clamping each axis, so the direction of travel is kept.
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target along the direction of
    // travel.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime);
}

glm::vec3 Mathf::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    // The zero test guards the division when a negative step gets past the first one.
    if (len <= maxDistanceDelta || len == 0.0f) return target;
    return current + d / len * maxDistanceDelta;
}

// ---- quaternions -----------------------------------------------------------------

namespace Quaternion {

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return identity();
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);  // left-handed: right = up x forward
    // Up is parallel to forward, or zero, so no right axis can be derived; the shortest turn from
    // +Z is used instead.
    if (glm::length(r) < 1e-6f) return FromToRotation({0.0f, 0.0f, 1.0f}, f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat Euler(float x, float y, float z) {
    return Euler(glm::vec3(x, y, z));
}

glm::quat Euler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first on a vector, so Z is applied, then X, then Y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerAngles(glm::quat q) {
    float x = 0, y = 0, z = 0;
    // Must use the same YXZ order as Euler, or the angles would not rebuild the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) deg[i] = Mathf::Repeat(deg[i], 360.0f);
    return deg;
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-6f) return identity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

float Angle(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps acos within its
    // domain.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, so RotateTowards lands exactly on
    // its goal.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    float d = glm::dot(a, b);
    if (d < 0.0f) {
        // Negating b keeps its rotation but selects the shorter arc.
        b = -b;
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero and the division below would lose
    // precision, so a normalised straight blend is used.
    if (d > 0.9995f) return glm::normalize(a + (b - a) * t);
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1.0f - t) * theta) / s) + b * (std::sin(t * theta) / s));
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
    t = Mathf::Clamp01(t);
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a + (b - a) * t);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the arc: 30 of 90 degrees gives t = 1/3. The cap at 1
    // prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    float lf = glm::length(from), lt = glm::length(to);
    if (lf < 1e-6f || lt < 1e-6f) return identity();
    return glm::rotation(from / lf, to / lt);
}

glm::quat Inverse(glm::quat q) {
    return glm::inverse(q);
}

}  // namespace Quaternion

}  // namespace engine
