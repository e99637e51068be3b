/*
 * Turns an image's settings into at most one painter call. The target rectangle is fitted first,
 * then the texel region is mirrored, and then the fill trims both or adds a radial cut. That order
 * matters, since the trim works on the already fitted and mirrored values. A textured image ends
 * in drawTexture, a plain one in fillRect unless it has a radial cut.
 */
#include "engine/ui/draw/ImagePainter.h"

#include <algorithm>

namespace engine {
namespace {

// Shrinks one side to reach the aspect and centres the result. A 200 x 100 rectangle with aspect 1
// becomes 100 x 100, moved right by 50. Degenerate input comes back unchanged.
Rect fitted(const Rect& r, float aspect) {
    if (aspect <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

struct Quarter {
    glm::vec2 center;
    float low;  // the sweep's domain starts here (degrees, counter-clockwise)
};

}  // namespace

Blitter::Radial ImagePainter::radialFill(const Image& image) {
    Blitter::Radial r;
    const float amount = image.fillAmount();
    const int origin = std::clamp(image.fillOrigin, 0, 3);
    r.clockwise = image.fillClockwise;
    if (image.fillMethod == Image::FillMethod::Radial360) {
        // Indexed by the clamped origin, so origin 0 starts at 270 degrees, straight down.
        static constexpr float kStart[] = {270.0f, 0.0f, 90.0f,
                                           180.0f};  // bottom, right, top, left
        r.center = {0.5f, 0.5f};
        r.startDegrees = kStart[origin];
        r.sweepDegrees = 360.0f * amount;
        return r;
    }
    const bool half = image.fillMethod == Image::FillMethod::Radial180;
    // Radial180 origins: bottom, left, top, right edge; Radial90: bottom-left,
    // top-left, top-right, bottom-right corner.
    static constexpr Quarter kHalf[] = {{{0.5f, 0.0f}, 0.0f},
                                        {{0.0f, 0.5f}, -90.0f},
                                        {{0.5f, 1.0f}, 180.0f},
                                        {{1.0f, 0.5f}, 90.0f}};
    static constexpr Quarter kQuarter[] = {{{0.0f, 0.0f}, 0.0f},
                                           {{0.0f, 1.0f}, -90.0f},
                                           {{1.0f, 1.0f}, 180.0f},
                                           {{1.0f, 0.0f}, 90.0f}};
    const Quarter& q = half ? kHalf[origin] : kQuarter[origin];
    const float span = half ? 180.0f : 90.0f;
    r.center = q.center;
    // The domain runs counter-clockwise from low, so a clockwise sweep has to start at its far
    // end. For the bottom-left corner at amount 0.5, clockwise covers 90 down to 45 degrees, and
    // counter-clockwise 0 up to 45.
    r.startDegrees = r.clockwise ? q.low + span : q.low;
    r.sweepDegrees = span * amount;
    return r;
}

void ImagePainter::draw(Painter2D& painter, const Image& image, const Rect& screenRect,
                        glm::vec4 tint, bool mirrorX, bool mirrorY) {
    const bool filled = image.type == Image::Type::Filled;
    if (filled && image.fillAmount() <= 0.0f) return;
    const Texture2D* texture = image.sprite ? image.sprite->texture().get() : nullptr;
    Rect rect = screenRect;
    PixelRect texels{0, 0, 1, 1};
    if (texture) {
        texels = image.sprite->rect();
        if (image.preserveAspect && texels.height > 0)
            rect =
                fitted(rect, static_cast<float>(texels.width) / static_cast<float>(texels.height));
    }
    glm::vec4 region(static_cast<float>(texels.x), static_cast<float>(texels.y),
                     static_cast<float>(texels.x + texels.width),
                     static_cast<float>(texels.y + texels.height));
    // Mirroring only swaps the region's edges. The fill arithmetic below still holds, because the
    // texel width simply turns negative: 64 to 0 at a quarter fill gives texKeep -16 and keeps 64
    // to 48.
    if (mirrorX) std::swap(region.x, region.z);
    if (mirrorY) std::swap(region.y, region.w);

    Blitter::Radial radial;
    const Blitter::Radial* cut = nullptr;
    if (filled) {
        const float a = image.fillAmount();
        const bool fromEnd = image.fillOrigin == 1;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            const float keep = rect.width * a, texKeep = (region.z - region.x) * a;
            if (fromEnd) {
                // Filling from the end moves the near edge of rectangle and region by matching
                // shares, so the picture is cut off rather than squeezed.
                rect.x += rect.width - keep;
                region.x = region.z - texKeep;
            } else {
                region.z = region.x + texKeep;
            }
            rect.width = keep;
        } else if (image.fillMethod == Image::FillMethod::Vertical) {
            const float keep = rect.height * a, texKeep = (region.w - region.y) * a;
            if (fromEnd) {
                rect.y += rect.height - keep;
                region.y = region.w - texKeep;
            } else {
                region.w = region.y + texKeep;
            }
            // A full radial fill needs no cut and is drawn like a simple image.
            rect.height = keep;
        } else if (a < 1.0f) {
            radial = radialFill(image);
            cut = &radial;
        }
    }
    if (!texture) {
        if (cut) {
            // A plain colour still honours the radial cut: draw it as a 1 x 1 white picture.
            static const Texture2D white(1, 1, Color32{255, 255, 255, 255});
            painter.drawTexture(rect.min(), rect.max(), {&white, {0, 0, 1, 1}, {0, 0, 1, 1}}, tint,
                                cut);
            return;
        }
        painter.fillRect(rect.min(), rect.max(), tint);
        return;
    }
    // The region may be trimmed or mirrored by now, while the last field still gives the sprite's
    // whole rectangle.
    painter.drawTexture(rect.min(), rect.max(), {texture, region, image.sprite->rect()}, tint, cut);
}

}  // namespace engine
