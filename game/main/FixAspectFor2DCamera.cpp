/*
 * Sizes the camera once at start from the screen's shape, then publishes the half height and half
 * width as statics.
 */
#include "game/main/FixAspectFor2DCamera.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void FixAspectFor2DCamera::Start() {
    auto* camera = GetComponent<engine::Camera>();
    // A height of zero would make the division below meaningless.
    if (!camera || engine::Screen::height <= 0) return;
    const float aspect =
        static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    // At 1080 x 2160 the aspect is 0.5, so the size grows to about 5.634 and the half width stays
    // about 2.817.
    if (aspect < kReferenceAspect)
        camera->orthographicSize = kReferenceSize / (aspect / kReferenceAspect);
    camera_orthographic_size = camera->orthographicSize;
    camera_orthographic_size_width = aspect * camera->orthographicSize;
    engine::Debug::Log(fmt::format("### camera_orthographic_size...{}", camera_orthographic_size));
    engine::Debug::Log(
        fmt::format("### camera_orthographic_size_width...{}", camera_orthographic_size_width));
}

void FixAspectFor2DCamera::resetStatics() {
    camera_orthographic_size = 5.0f;
    camera_orthographic_size_width = 2.8f;
}

}  // namespace game
