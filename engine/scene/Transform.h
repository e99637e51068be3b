#pragma once
// Position, rotation and scale of a GameObject relative to its parent.
//
// The world matrix is kept from one call to the next and made again only when
// this transform's local values or its parent's world matrix changed since, so
// the many reads of a frame (physics, drawing, ray casts) each cost a compare
// up the parent chain rather than a matrix product per level.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    glm::vec3 localPosition{0.0f};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    [[nodiscard]] GameObject& gameObject() const { return owner_; }
    [[nodiscard]] Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // A child by relative path ("Window/Text"), inactive ones included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int childCount() const;
    // Returns null for an index outside 0 to childCount() - 1.
    [[nodiscard]] Transform* GetChild(int index) const;

    [[nodiscard]] glm::mat4 localToWorldMatrix() const;
    // Changes whenever the world matrix is made again: an equal stamp means this
    // transform and every parent above it have kept their local values bit for
    // bit, so anything made from the world pose still holds.
    [[nodiscard]] std::uint64_t worldStamp() const;
    [[nodiscard]] glm::mat4 worldToLocalMatrix() const;
    [[nodiscard]] glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    [[nodiscard]] glm::quat rotation() const;
    void setRotation(glm::quat world);
    [[nodiscard]] glm::vec3 lossyScale() const;
    [[nodiscard]] glm::vec3 localEulerAngles() const;  // degrees
    void setLocalEulerAngles(glm::vec3 degrees);
    [[nodiscard]] glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);

    [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // The delta is along world axes; it is not turned by this object's rotation.
    void Translate(glm::vec3 delta) { setPosition(position() + delta); }
    void Rotate(glm::vec3 eulerDegrees);
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    [[nodiscard]] glm::vec3 TransformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 TransformDirection(glm::vec3 local) const;

  private:
    // The world matrix as last made, and what it was made from.
    struct WorldCache {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::mat4 local{1.0f};
        glm::mat4 world{1.0f};
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;  // 0: never made; unique across transforms otherwise
    };
    [[nodiscard]] const glm::mat4& world() const;
    [[nodiscard]] bool localUnchanged() const;

    GameObject& owner_;
    mutable WorldCache cache_;
};

}  // namespace engine
