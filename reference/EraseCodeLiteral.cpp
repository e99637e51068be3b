/*
 * Erases a canvas texture under a held mouse button and scores how much of it is gone. Each brush
 * update copies the texture into current_colors, stamps squares at the pointer or along the line
 * from the previous position, then uploads the whole buffer. ResetCanvas takes the opaque-pixel
 * baseline that checkCurrentScore measures against, so it has to run first; the success scoring
 * compares the canvas with the target and keep textures instead. callReset zeroes the previous
 * position, which EraseRule tests for a stroke start.
 */
#include "reference/EraseCodeLiteral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "game/facepainters/EraseRule.h"

namespace game {

using engine::Color32;

void EraseCodeLiteral::callUpdate(glm::vec2 world_pos) {
    if (process_lock) return;
    if (engine::Input::GetMouseButton(0) && !no_eraseing_on_current_drag) EraseBrush(world_pos);
}

void EraseCodeLiteral::callReset() {
    no_eraseing_on_current_drag = false;
    previous_drag_position = {0.0f, 0.0f};
}

void EraseCodeLiteral::ResetCanvas() {
    success_colors = success_texture ? success_texture->GetPixels32() : std::vector<Color32>{};
    if (!erase_texture) return;
    // Without a keep texture of matching size, whatever the canvas holds now, earlier strokes
    // included, becomes the new baseline.
    if (matches(keep_texture)) {
        work_colors = keep_texture->GetPixels32();
        erase_texture->SetPixels32(work_colors);
    } else {
        work_colors = erase_texture->GetPixels32();
    }
    const int count = countOpaque(work_colors);
    default_non_alpha_score = count;
    current_non_alpha_score = count;
    erase_texture->Apply();
}

void EraseCodeLiteral::EraseBrush(glm::vec2 world_point) {
    if (!erase_texture) return;
    // Stamps edit only this copy and the upload replaces every pixel, so a stale buffer would undo
    // changes made to the texture since the last stroke.
    current_colors = erase_texture->GetPixels32();
    // World -0.5 to 0.5 maps to 0 to kBrushCanvasPixels, so world 0 lands in the middle.
    const glm::vec2 p{(world_point.x + 0.5f) * kBrushCanvasPixels,
                      (world_point.y + 0.5f) * kBrushCanvasPixels};
    if (EraseRule::isStrokeStart(previous_drag_position) || point_erase_mode) {
        MarkPixelsToErase(p, erase_width, erase_color);
    } else {
        EraseBetween(previous_drag_position, p, erase_width, erase_color);
    }
    ApplyMarkedPixelChanges();
    previous_drag_position = p;
}

void EraseCodeLiteral::EraseBetween(glm::vec2 start_point, glm::vec2 end_point, int width,
                                    engine::Color color) {
    const float dx = start_point.x - end_point.x;
    const float dy = start_point.y - end_point.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Coinciding points give one stamp: the step overshoots 1 at once.
    const float lerp_step =
        distance > 0.0f ? 1.0f / distance : std::numeric_limits<float>::infinity();
    // Stamps sit about one pixel apart: a distance of 4 gives a step of 0.25 and five stamps, both
    // ends included.
    for (float t = 0.0f; t <= 1.0f; t += lerp_step) {
        const float u = std::clamp(t, 0.0f, 1.0f);
        const glm::vec2 c{start_point.x + (end_point.x - start_point.x) * u,
                          start_point.y + (end_point.y - start_point.y) * u};
        MarkPixelsToErase(c, width, color);
        if (t + lerp_step == t) return;  // t no longer grows: the loop would never end
    }
}

void EraseCodeLiteral::MarkPixelsToErase(glm::vec2 center_pixel, int erase_thickness,
                                         engine::Color color_of_erase) {
    // A centre this far out (or not a number) cannot reach the canvas.
    constexpr float kFar = 1e9f;
    // The test is negated because comparisons with NaN are false, so NaN returns here too; casting
    // such values to an integer would be undefined.
    if (!(std::fabs(center_pixel.x) < kFar && std::fabs(center_pixel.y) < kFar)) return;
    const auto cx = static_cast<long long>(center_pixel.x);
    const auto cy = static_cast<long long>(center_pixel.y);
    const long long sw = spriteWidth();
    // The stamp is a square of side 2 * erase_thickness + 1, so a thickness of 2 covers 5 by 5
    // pixels.
    for (long long x = cx - erase_thickness; x <= cx + erase_thickness; ++x) {
        // Columns must be cut here, since the flat index would wrap them into a neighbouring row:
        // with width 100, x 100 in row 3 gives index 400, the start of row 4.
        if (x >= sw || x < 0) continue;
        for (long long y = cy - erase_thickness; y <= cy + erase_thickness; ++y) {
            // Far rows fall outside the pixel array; keep the int arguments in range.
            if (y < -sw - 1 || y > static_cast<long long>(current_colors.size())) continue;
            MarkPixelToChange(static_cast<int>(x), static_cast<int>(y), color_of_erase);
        }
    }
}

void EraseCodeLiteral::MarkPixelToChange(int x, int y, engine::Color color) {
    const long long index = static_cast<long long>(x) + static_cast<long long>(y) * spriteWidth();
    // Rows below or above the canvas end here, as their index falls outside the buffer.
    if (index < 0 || index >= static_cast<long long>(current_colors.size())) return;
    current_colors[static_cast<std::size_t>(index)] = color.to32();
}

void EraseCodeLiteral::ApplyMarkedPixelChanges() {
    if (!erase_texture) return;
    erase_texture->SetPixels32(current_colors);
    erase_texture->Apply();
}

void EraseCodeLiteral::checkCurrentScore() {
    if (!erase_texture) return;
    current_colors = erase_texture->GetPixels32();
    current_non_alpha_score = countOpaque(current_colors);
    const float percent =
        EraseRule::fraction(current_non_alpha_score, default_non_alpha_score) * 100.0f;
    // The cast drops decimals, so 33.4 percent left scores 67. A percentage that is not finite
    // cannot be cast to int and scores 0.
    score = std::isfinite(percent) ? 100 - static_cast<int>(percent) : 0;
}

void EraseCodeLiteral::checkCurrentScoreForUseSuccess() {
    inside = outside = 0.0f;
    inside_max = outside_max = inside_count = outside_count = 0;
    if (!erase_texture) return;
    current_colors = erase_texture->GetPixels32();
    int n = 0;
    if (matches(success_texture) && matches(keep_texture)) {
        success_colors = success_texture->GetPixels32();
        work_colors = keep_texture->GetPixels32();
        // One index serves all three arrays because matches has compared their pixel counts.
        for (std::size_t i = 0; i < current_colors.size(); ++i) {
            const bool in_target = success_colors[i].a != 0;
            if (in_target) ++inside_max;
            if (!in_target && work_colors[i].a != 0) ++outside_max;
        }
        for (std::size_t i = 0; i < current_colors.size(); ++i) {
            if (success_colors[i].a != 0) {
                if (current_colors[i].a == 0) ++inside_count;
            } else if (current_colors[i].a != 0) {
                ++n;
            }
        }
    }
    // n counts opaque pixels still outside the target, so the difference is those erased there: 80
    // in the keep texture with 50 left gives 30. When a texture does not match, all counts stay 0.
    outside_count = outside_max - n;
    inside = EraseRule::fraction(inside_count, inside_max);
    outside = EraseRule::fraction(outside_count, outside_max);
    score = EraseRule::targetScore(inside, outside);
    EraseRule::logTargetScore(inside_max, outside_max, inside_count, outside_count, inside,
                              outside);
}

void EraseCodeLiteral::setSuccessReset() {
    if (!erase_texture || !matches(success_texture)) return;
    // The canvas becomes a copy of the target; the baseline from ResetCanvas is left as it was.
    work_colors = success_texture->GetPixels32();
    erase_texture->SetPixels32(work_colors);
    erase_texture->Apply();
}

void EraseCodeLiteral::ClearCanvas() {
    if (!erase_texture) return;
    current_colors = erase_texture->GetPixels32();
    // Only alpha is cleared, which is all the scoring looks at; the colour channels keep their
    // values.
    for (Color32& c : current_colors) c.a = 0;
    erase_texture->SetPixels32(current_colors);
    erase_texture->Apply();
}

int EraseCodeLiteral::spriteWidth() const {
    // The sprite's width takes precedence over the texture's, and it serves as both the column
    // limit and the row stride of the brush.
    if (erase_sprite) return erase_sprite->rect().width;
    return erase_texture ? erase_texture->width() : 0;
}

bool EraseCodeLiteral::matches(const engine::Texture2DPtr& texture) const {
    // A null texture on either side never matches. The pixel counts are compared too, since
    // callers index one array by another's size.
    return texture && erase_texture && texture->width() == erase_texture->width() &&
           texture->height() == erase_texture->height() &&
           texture->GetPixels32().size() == erase_texture->GetPixels32().size();
}

int EraseCodeLiteral::countOpaque(const std::vector<Color32>& pixels) {
    int count = 0;
    for (const Color32& c : pixels) count += c.a != 0 ? 1 : 0;
    return count;
}

}  // namespace game
