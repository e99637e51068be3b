#pragma once
// Where the painter's ray from the tool handle meets the face: a player looks
// at the face and knows where on it the tool points. The probe casts the same
// ray the face painter casts (from the handle, along its forward axis) for a
// handle position and reads the face's texture coordinate there; and it finds
// the handle position whose ray meets a wanted texture coordinate, so a plan
// can draw its strokes in the canvas pictures' own space. It only reads the
// scene.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class FaceProbe {
  public:
    // The collider the painter's ray must meet.
    static constexpr const char* kFace = "make_face";
    // The handle positions sampled up front (tool-plane units, around the head).
    static constexpr float kGridStep = 0.004f;
    static constexpr float kGridHalfWidth = 0.10f;
    static constexpr float kGridLow = -0.15f;
    static constexpr float kGridHigh = 0.13f;

    explicit FaceProbe(const engine::GameObject& handle);

    // The face's texture coordinate under the handle at local (x, y), if the ray meets the face.
    [[nodiscard]] std::optional<glm::vec2> uvAt(glm::vec2 local) const;
    // The handle's local (x, y) whose ray meets the face at `uv`, if one is found.
    // The search starts from `guess` when given, else from the nearest sample.
    [[nodiscard]] std::optional<glm::vec2> handleFor(
        glm::vec2 uv, std::optional<glm::vec2> guess = std::nullopt) const;
    // A polyline of texture coordinates as handle positions, long segments
    // split into steps of at most `maxStep` so the handle follows the face.
    // Points with no handle position are left out.
    [[nodiscard]] std::vector<glm::vec2> handlePath(const std::vector<glm::vec2>& uvPath,
                                                    float maxStep) const;

  private:
    struct Sample {
        glm::vec2 local;
        glm::vec2 uv;
    };
    void sampleGrid();
    [[nodiscard]] glm::vec2 nearestSample(glm::vec2 uv) const;

    const engine::GameObject& handle_;
    std::vector<Sample> grid_;
};

}  // namespace game
