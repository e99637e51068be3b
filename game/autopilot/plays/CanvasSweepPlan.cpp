/*
 * Sweeps a picture off a canvas: once the play is open, plan() lays out a path, strokeStep feeds
 * it to the finger through runner_, and okStep presses OK. plan() takes pixel rows from rows(),
 * scales them to texture coordinates and has FaceProbe turn them into handle positions. When a
 * path runs out, strokeStep may plan once more from the picture as it then is, and pass_ keeps
 * that to a single repeat.
 */
#include "game/autopilot/plays/CanvasSweepPlan.h"

#include <algorithm>

#include "engine/core/ScriptedInput.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/autopilot/plays/FaceProbe.h"
#include "game/autopilot/plays/PlanPhases.h"
#include "game/autopilot/plays/PlanSupport.h"
#include "game/facepainters/EraseCode.h"
#include "game/plays/RayTouchCode.h"

namespace game {
namespace {

// A stroke is taken to cover 21 rows, its centre and 10 on each side. With strokes 14 rows apart,
// neighbours share 7.
constexpr int kBrushHalf = 10;
constexpr float kPathStep = 8.0f / 1024.0f;

EraseCode* canvasAt(int slot) {
    const RayTouchCode* touch = PlanSupport::firstComponent<RayTouchCode>();
    // The slot indexes an array of five, so it is checked before use; callers must handle null.
    if (!touch || slot < 0 || slot >= 5) return nullptr;
    return touch->eraseCode[static_cast<std::size_t>(slot)];
}

}  // namespace

CanvasSweepPlan::CanvasSweepPlan(Goal goal, int slot, std::function<bool()> open)
    : goal_(goal), slot_(slot), open_(std::move(open)) {}

bool CanvasSweepPlan::update(engine::ScriptedInput& input) {
    static constexpr std::array<PhaseStep<CanvasSweepPlan, Phase>, 3> kSteps{{
        {Phase::WaitForPlay, &CanvasSweepPlan::openStep},
        {Phase::Strokes, &CanvasSweepPlan::strokeStep},
        {Phase::PressOk, &CanvasSweepPlan::okStep},
    }};
    return PlanPhases::run(*this, phase_, input, kSteps, PlanPhases::Report::SameFrame);
}

void CanvasSweepPlan::openStep(engine::ScriptedInput& /*input*/) {
    // The order matters: an empty std::function throws when called, and planning waits for the
    // play to open. If plan() fails the phase stays, so it is tried again.
    if (open_ && open_() && plan(0)) phase_ = Phase::Strokes;
}

void CanvasSweepPlan::okStep(engine::ScriptedInput& input) {
    PlanPhases::tapOkThen(input, phase_, Phase::Done);
}

void CanvasSweepPlan::strokeStep(engine::ScriptedInput& input) {
    if (runner_.queueNext(input)) return;
    const EraseCode* canvas = canvasAt(slot_);
    // plan() comes last because it replaces the runner's path and sets pass_ to 1. A score of 84
    // brings the second pass, 85 does not.
    const bool more = goal_ == Goal::Success && pass_ == 0 && canvas &&
                      canvas->score < kSecondPassBelow && plan(kRowStep / 2);
    if (!more) phase_ = Phase::PressOk;
}

// Rows over what the player sees of the picture now, as handle positions.
bool CanvasSweepPlan::plan(int shift) {
    const EraseCode* canvas = canvasAt(slot_);
    engine::GameObject* handle = StrokeRunner::handle();
    if (!canvas || !canvas->erase_texture || !handle) return false;
    const float share = goal_ == Goal::Success ? 1.0f : kFailShare;
    // A picture with nothing opaque left gives no rows, yet plan() still returns true.
    std::vector<glm::vec2> pixels = rows(*canvas->erase_texture, shift, share);
    const float size = static_cast<float>(canvas->erase_texture->width());
    for (glm::vec2& p : pixels) p = (p + 0.5f) / size;
    const FaceProbe probe(*handle);
    runner_.setPath(probe.handlePath(pixels, kPathStep));
    pass_ = shift == 0 ? 0 : 1;
    return true;
}

std::vector<glm::vec2> CanvasSweepPlan::rows(const engine::Texture2D& picture, int shift,
                                             float share) {
    const int w = picture.width();
    const int h = picture.height();
    const auto& px = picture.GetPixels32();
    // Opaque pixels of each row and their horizontal extent.
    std::vector<int> count(static_cast<std::size_t>(h), 0);
    // These starting values let the first opaque pixel set both ends, and they leave a blank row
    // with hi at -1.
    std::vector<int> lo(static_cast<std::size_t>(h), w);
    std::vector<int> hi(static_cast<std::size_t>(h), -1);
    int total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[static_cast<std::size_t>(y * w + x)].a != 0) {
                const auto r = static_cast<std::size_t>(y);
                ++count[r];
                lo[r] = std::min(lo[r], x);
                hi[r] = std::max(hi[r], x);
                ++total;
            }
    std::vector<glm::vec2> path;
    if (total == 0) return path;
    int top = h - 1;
    while (top > 0 && count[static_cast<std::size_t>(top)] == 0) --top;
    int covered = 0;
    bool rightwards = true;
    for (int y = top - shift; y >= 0; y -= kRowStep) {
        int left = w;
        int right = -1;
        int band = 0;
        // The stroke must span the widest extent of all the rows under the brush, not just of its
        // centre row.
        for (int r = std::max(0, y - kBrushHalf); r <= std::min(h - 1, y + kBrushHalf); ++r) {
            const auto k = static_cast<std::size_t>(r);
            if (count[k] == 0) continue;
            left = std::min(left, lo[k]);
            right = std::max(right, hi[k]);
            band += count[k];
        }
        // A band without opaque pixels gets no stroke and does not flip the direction, so the
        // strokes on either side of a hole still alternate.
        if (right < 0) continue;
        const auto fy = static_cast<float>(y);
        const auto fl = static_cast<float>(std::max(0, left - 2));
        const auto fr = static_cast<float>(std::min(w - 1, right + 2));
        path.emplace_back(rightwards ? fl : fr, fy);
        path.emplace_back(rightwards ? fr : fl, fy);
        rightwards = !rightwards;
        // Rows shared by two strokes count twice. For 100 full rows of 10 pixels and a share of
        // 0.4, the tally runs 110, 320, 530 and the sweep stops after three strokes.
        covered += band;
        // A full share skips this test, since the double counting would otherwise end the sweep
        // before the lowest rows.
        if (share < 1.0f && static_cast<float>(covered) >= share * static_cast<float>(total)) break;
    }
    return path;
}

}  // namespace game
