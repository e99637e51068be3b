#pragma once
// Scalar helpers and quaternion helpers with the conventions of the engine the
// game was designed for: angles in degrees, left-handed axes with +Z forward,
// +Y up and +X right.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace engine {

class Mathf {
  public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float Epsilon = 1.17549435e-38f;

    [[nodiscard]] static float Clamp(float value, float min, float max);
    [[nodiscard]] static int Clamp(int value, int min, int max);
    [[nodiscard]] static float Clamp01(float value);
    [[nodiscard]] static float Lerp(float a, float b, float t);  // t clamped to 0..1
    [[nodiscard]] static float LerpUnclamped(float a, float b, float t);
    [[nodiscard]] static float InverseLerp(float a, float b, float value);  // 0 when a == b
    [[nodiscard]] static bool Approximately(float a, float b);
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta);
    [[nodiscard]] static float Repeat(float t, float length);
    [[nodiscard]] static float PingPong(float t, float length);
    // Shortest signed difference target - current, in degrees (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target);
    [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta);
    [[nodiscard]] static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Critically damped spring towards target; velocity is the caller's state.
    // smoothTime is about the time to reach the target; maxSpeed caps the speed.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = Infinity);  // uses Time::deltaTime
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                                float smoothTime, float maxSpeed, float deltaTime);
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                                float smoothTime, float maxSpeed = Infinity);

    [[nodiscard]] static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target,
                                               float maxDistanceDelta);
};

// Quaternion operations as free functions: Quaternion::LookRotation(...).
namespace Quaternion {

[[nodiscard]] inline glm::quat identity() {
    return {1.0f, 0.0f, 0.0f, 0.0f};
}
// Rotation whose +Z axis points along forward and whose +Y axis lies as close to up
// as it can. A zero forward gives the identity; forward parallel to up keeps a valid
// rotation (the up hint is replaced).
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});
// Euler angles in degrees, applied Z, then X, then Y.
[[nodiscard]] glm::quat Euler(float x, float y, float z);
[[nodiscard]] glm::quat Euler(glm::vec3 degrees);
[[nodiscard]] glm::vec3 EulerAngles(glm::quat q);  // degrees, each in 0..360
[[nodiscard]] glm::quat AngleAxis(float degrees, glm::vec3 axis);
// Angle between two rotations in degrees (0..180).
[[nodiscard]] float Angle(glm::quat a, glm::quat b);
// Spherical interpolation along the shorter arc; t clamped to 0..1.
[[nodiscard]] glm::quat Slerp(glm::quat a, glm::quat b, float t);
[[nodiscard]] glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
[[nodiscard]] glm::quat Lerp(glm::quat a, glm::quat b, float t);  // normalised
[[nodiscard]] glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);
[[nodiscard]] glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
[[nodiscard]] glm::quat Inverse(glm::quat q);

}  // namespace Quaternion

}  // namespace engine
