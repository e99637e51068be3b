/*
 * Computes world poses from local values and caches each world matrix. Reads go through world(),
 * which walks up to the root, compares what the cached matrix was made from with the present
 * values and multiplies only where something differs. Stamps carry the news downwards: a rebuilt
 * parent gets a new stamp, which its children notice at their next read. Nothing is pushed on a
 * write, so the public local fields can be assigned directly. Setters for world values convert to
 * local ones through the parent, and hierarchy questions go to the owning GameObject.
 */
#include "engine/scene/Transform.h"

#include <array>
#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_.FindChild(path);
    return found ? &found->transform() : nullptr;
}

int Transform::childCount() const {
    return static_cast<int>(owner_.children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& c = owner_.children();
    // Tested as signed before the cast, since -1 as a size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[static_cast<std::size_t>(index)]->transform();
}

glm::mat4 Transform::localToWorldMatrix() const {
    return world();
}

namespace {
// Bit for bit, word by word: the compiler keeps this inline where a memcmp call is not.
template <typename T>
bool sameBits(const T& a, const T& b) {
    using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    // Unlike a float ==, this takes a NaN as equal to itself, so it does not force a rebuild on
    // each call, and 0.0 as different from -0.0.
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
}  // namespace

// Bit for bit, so a kept matrix is exactly the one a new product would give.
bool Transform::localUnchanged() const {
    return sameBits(cache_.position, localPosition) && sameBits(cache_.rotation, localRotation) &&
           sameBits(cache_.scale, localScale);
}

// The reference points into the cache, so a later rebuild changes the matrix behind it.
const glm::mat4& Transform::world() const {
    static std::uint64_t stamps = 0;
    // Stamp 0 means nothing was made yet, so the first call builds even if the local values equal
    // the cache's defaults.
    const bool sameLocal = cache_.stamp != 0 && localUnchanged();
    if (!sameLocal) {
        cache_.position = localPosition;
        cache_.rotation = localRotation;
        cache_.scale = localScale;
        // Scale applies to a point first, then rotation, then translation.
        cache_.local = glm::translate(glm::mat4(1.0f), localPosition) *
                       glm::mat4_cast(localRotation) * glm::scale(glm::mat4(1.0f), localScale);
    }
    const Transform* p = parent();
    const glm::mat4* parentWorld = p ? &p->world() : nullptr;
    // Read only after p->world() has run, as that call may give the parent a new stamp.
    const std::uint64_t parentStamp = p ? p->cache_.stamp : 0;
    if (!sameLocal || p != cache_.parent || parentStamp != cache_.parentStamp) {
        cache_.world = parentWorld ? *parentWorld * cache_.local : cache_.local;
        cache_.parent = p;
        cache_.parentStamp = parentStamp;
        // One counter serves all transforms, so a different parent cannot show a stamp this cache
        // has seen.
        cache_.stamp = ++stamps;
    }
    return cache_.world;
}

std::uint64_t Transform::worldStamp() const {
    static_cast<void>(world());
    return cache_.stamp;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::setPosition(glm::vec3 world) {
    Transform* p = parent();
    // Under an unrotated parent at (10,0,0) with scale 2, world (12,0,0) becomes local (1,0,0).
    localPosition = p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(glm::quat world) {
    Transform* p = parent();
    // Undoes the parent's rotation, so that rotation() multiplies back to the given one.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

namespace {
// Unity's order: Z, then X, then Y (applied to the vector in that order).
glm::quat fromEuler(glm::vec3 deg) {
    glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::vec3 toEuler(glm::quat q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Brings each angle into 0 up to but not including 360: -90 becomes 270.
    for (int i = 0; i < 3; ++i) {
        while (deg[i] < 0.0f) deg[i] += 360.0f;
        while (deg[i] >= 360.0f) deg[i] -= 360.0f;
    }
    return deg;
}
}  // namespace

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation);
}
void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    localRotation = fromEuler(degrees);
}
glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}
void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(fromEuler(degrees));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplied on the right, so the turn is about the object's own axes.
    localRotation = localRotation * fromEuler(eulerDegrees);
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target at this very position gives no direction to normalize, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH points +Z at the target, as the engine's forward is +Z.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    // Rotation only: position and scale leave a direction alone.
    return rotation() * local;
}

}  // namespace engine
