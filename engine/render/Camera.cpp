/*
 * Finds the active cameras in the World and converts points between world, viewport and screen
 * space. Viewport coordinates run from 0 to 1 across the camera's rect, and screen coordinates are
 * pixels of its target, either a texture or the screen. The conversions build on the view and
 * projection matrices, which are computed anew on each call, and z carries the distance in front
 * of the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// ---- finding cameras ---------------------------------------------------------------

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    for (const auto& o : World::current().objects()) {
        // An inactive or destroyed object is passed over even if tagged, so the first usable
        // camera in the World's object order wins.
        if (o->isDestroyed() || o->tag != "MainCamera" || !o->activeInHierarchy()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!World::exists()) return out;
    for (const auto& o : World::current().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) out.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// ---- sizes -------------------------------------------------------------------------

glm::ivec2 Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width, Screen::height};
}

int Camera::pixelWidth() const {
    // Rounds to the nearest pixel and never returns 0, so aspect() and the viewport conversions
    // can divide by it. Half of a 101-pixel target gives 51.
    return std::max(1, static_cast<int>(static_cast<float>(targetSize().x) * rect.z + 0.5f));
}

int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(static_cast<float>(targetSize().y) * rect.w + 0.5f));
}

float Camera::aspect() const {
    // A positive aspect_ overrides the shape of the pixel area.
    if (aspect_ > 0.0f) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// ---- matrices ------------------------------------------------------------------------

glm::mat4 Camera::cameraToWorldMatrix() const {
    return glm::inverse(worldToCameraMatrix());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Position and rotation only (scale does not change a view); the Z flip turns
    // the engine's +Z forward into the graphics convention of looking down -Z.
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The inverse pose is applied first, then the flip: a point 5 units ahead of the camera gets
    // view z -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 2 shows 20 x 10 units.
        const float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

// ---- conversions -----------------------------------------------------------------------

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 p) const {
    // Subtracts the rect's corner in pixels first, so a camera covering only part of the target
    // still gets 0 to 1 over its own area.
    glm::vec2 size = targetSize();
    float x0 = rect.x * size.x, y0 = rect.y * size.y;
    return {(p.x - x0) / static_cast<float>(pixelWidth()),
            (p.y - y0) / static_cast<float>(pixelHeight()), p.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 v) const {
    glm::vec2 size = targetSize();
    float x0 = rect.x * size.x, y0 = rect.y * size.y;
    return {x0 + v.x * static_cast<float>(pixelWidth()),
            y0 + v.y * static_cast<float>(pixelHeight()), v.z};
}

// Unprojects the viewport point at both ends of the depth range; the ray starts on the near plane
// and points at the far one. v.z is not used.
Ray Camera::ViewportPointToRay(glm::vec3 v) const {
    glm::mat4 inv = glm::inverse(viewProjectionMatrix());
    glm::vec2 ndc(v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f);
    glm::vec4 n = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = inv * glm::vec4(ndc, 1.0f, 1.0f);
    // Dividing by w undoes the perspective scaling.
    glm::vec3 nearPoint = glm::vec3(n) / n.w;
    glm::vec3 farPoint = glm::vec3(f) / f.w;
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(glm::vec3 p) const {
    return ViewportPointToRay(ScreenToViewportPoint(p));
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w is 0 for a point in the camera's own plane, which has no projection. The
    // viewport centre stands in, avoiding a division by zero.
    if (clip.w == 0.0f) return {0.5f, 0.5f, -view.z};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // The third value is view depth, not clip depth. It is negative behind the camera, where a
    // perspective x and y come out mirrored, so check it before using them.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const {
    // The view-space line through the viewport point, followed to depth v.z.
    glm::mat4 invProj = glm::inverse(projectionMatrix());
    glm::vec2 ndc(v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f);
    glm::vec4 n = invProj * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 f = invProj * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 pn = glm::vec3(n) / n.w, pf = glm::vec3(f) / f.w;
    float span = pn.z - pf.z;  // depth grows along -Z
    // pn.z is minus the near distance, so s is the fraction of the way from near to far. With near
    // 1, far 101 and v.z 51, s is 50 / 100 = 0.5. Depths outside the planes extrapolate along the
    // same line, and equal planes give the near point.
    float s = span != 0.0f ? (v.z + pn.z) / span : 0.0f;
    glm::vec3 view = pn + (pf - pn) * s;
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 p) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(p));
}

}  // namespace engine
