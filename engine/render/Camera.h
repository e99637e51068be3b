#pragma once
// A view into the scene: perspective (vertical fieldOfView in degrees) or
// orthographic (orthographicSize = half the view height in world units). It
// draws to the screen, or to targetTexture when one is set, whose size then
// also sets the aspect and the pixel space of the screen-point conversions.
//
// Screen points are pixels from the bottom-left corner of the target; a third
// component z is the distance in front of the camera in world units. The view
// matrix follows the usual graphics convention (camera looking down -Z in
// view space, depth -1..1 after projection), converted from the engine's +Z
// forward.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    // First active, enabled camera on an object tagged "MainCamera"; null when none.
    [[nodiscard]] static Camera* main();
    // Every active, enabled camera, in draw order (depth, then creation).
    [[nodiscard]] static std::vector<Camera*> allCameras();

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask = -1;  // layers drawn, one bit per layer
    RenderTexturePtr targetTexture;
    // A camera drawing into its target at a moment that matters (a photo) has what it
    // reads made on the GPU ahead, in the frames before its first draw.
    bool prepareAhead = false;
    // Normalised viewport rectangle on the target: x, y, width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    // Width over height of the viewport: set explicitly, else from the target.
    [[nodiscard]] float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }
    // Viewport size in pixels (at least 1 x 1 so conversions stay finite).
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // Size of the whole target in pixels: the texture, else the screen.
    [[nodiscard]] glm::ivec2 targetSize() const;

    [[nodiscard]] glm::mat4 worldToCameraMatrix() const;
    [[nodiscard]] glm::mat4 cameraToWorldMatrix() const;
    [[nodiscard]] glm::mat4 projectionMatrix() const;
    [[nodiscard]] glm::mat4 viewProjectionMatrix() const {
        return projectionMatrix() * worldToCameraMatrix();
    }

    // A ray from the near plane through the pixel (x, y); z is ignored.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec3 screenPoint) const;
    [[nodiscard]] Ray ViewportPointToRay(glm::vec3 viewportPoint) const;
    // (pixel x, pixel y, distance in front of the camera).
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    // The world point at screen pixel (x, y), screenPoint.z in front of the camera.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(glm::vec3 screenPoint) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint) const;

  private:
    float aspect_ = 0.0f;
};

}  // namespace engine
