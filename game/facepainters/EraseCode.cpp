/*
 * Lets a finger rub pixels out of a sprite's texture and scores the result. A drag passes through
 * callUpdate to the brush, which turns the stroke into squares, merges them into spans per row,
 * writes the spans and applies the texture. Each pixel write also adjusts running counts, so
 * scoring needs no scan while the counts match the texture. If the texture was changed elsewhere,
 * which its version or pending changes reveal, the counts are taken again. ResetCanvas sets the
 * starting count that checkCurrentScore measures against, so it has to run first.
 */
#include "game/facepainters/EraseCode.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/facepainters/EraseRule.h"

namespace game {

using engine::Color32;
using engine::PixelRect;

namespace {

// From the sizes alone: a packed picture stays packed.
bool sameSize(const engine::Texture2D& a, const engine::Texture2D& b) {
    return a.width() == b.width() && a.height() == b.height();
}

// True when the segment's squares (reach pixels around it) can touch a w x h
// canvas; false for non-finite ends, whose squares are all dropped anyway.
bool segmentNearBox(glm::vec2 a, glm::vec2 b, float reach, float w, float h) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return false;
    // Compares bounding boxes only, so a slanted segment that just misses a corner still passes.
    // That costs time but no wrong pixels, as addSquare clips each square.
    return std::max(a.x, b.x) + reach >= 0.0f && std::min(a.x, b.x) - reach <= w &&
           std::max(a.y, b.y) + reach >= 0.0f && std::min(a.y, b.y) - reach <= h;
}

// Within one canvas size of the canvas: anything farther is not a finger on the face.
bool isNearCanvas(glm::vec2 p) {
    constexpr float kSide = EraseCode::kBrushCanvasPixels;
    return p.x >= -kSide && p.x <= 2.0f * kSide && p.y >= -kSide && p.y <= 2.0f * kSide;
}

// Gives the smallest rectangle holding both: {2, 3, 4, 1} and {10, 5, 2, 2} give {2, 3, 10, 4}. An
// empty rectangle has to be passed over, or its zero origin would stretch the result to the corner
// of the canvas.
PixelRect unite(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

EraseCode::EraseCode() {
    current_erase_brush = [this](glm::vec2 p) { EraseBrush(p); };
}

// ---- Lifecycle -------------------------------------------------------------

void EraseCode::Awake() {
    name_ = gameObject().name;
    // Replaces any brush set before Awake. The lambda holds this pointer, so it works on this one
    // object's canvas.
    current_erase_brush = [this](glm::vec2 p) { EraseBrush(p); };
    // Must come before ResetCanvas, which needs the texture found here.
    setNew();
    if (first_reset) ResetCanvas();
}

void EraseCode::OnDestroy() {
    if (erase_texture) erase_texture->pack();
}

// Without a renderer the previous sprite and texture stay in use. The counts are not touched here;
// a new texture differs from bound_texture_, and the next canvasReady recounts because of that.
void EraseCode::setNew() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        warnOnce(kNoSpriteRenderer, "no sprite renderer");
        return;
    }
    erase_sprite = renderer->sprite;
    erase_texture = erase_sprite ? erase_sprite->texture() : nullptr;
}

// ---- Input -----------------------------------------------------------------

void EraseCode::callUpdate(glm::vec2 world_pos) {
    if (process_lock) return;
    if (engine::Input::GetMouseButton(0) && !no_eraseing_on_current_drag) {
        current_erase_brush(world_pos);
    }
}

// A play erases one canvas at a time; the others hold no unpacked copy.
void EraseCode::setProcessLock(bool flag) {
    process_lock = flag;
    if (flag && erase_texture) erase_texture->pack();
}

// Zero stands for "no previous point": the next brush point then starts a new stroke instead of
// being joined to the end of the last one by a line. This also lifts a block set for the current
// drag.
void EraseCode::callReset() {
    no_eraseing_on_current_drag = false;
    previous_drag_position = {0.0f, 0.0f};
}

// ---- Whole-canvas operations ------------------------------------------------

void EraseCode::ResetCanvas() {
    // Only a warning, since the success picture is not needed to refill the canvas.
    if (!success_texture) warnOnce(kNoSuccessTexture, "no success texture");
    if (!erase_texture) {
        warnOnce(kNoTexture, "no erase texture");
        return;
    }
    if (keep_texture && sameSize(*keep_texture, *erase_texture)) {
        replacePixels(*keep_texture);
    } else {
        // Without a usable starting picture the canvas keeps what it shows and
        // scores against that.
        warnOnce(kKeepMismatch, "keep texture missing or of another size; canvas kept");
        recountAll();
    }
    // Start and current count are equal here, so a score taken right after the reset is 100 - 100
    // = 0.
    default_non_alpha_score = live_opaque_;
    current_non_alpha_score = live_opaque_;
    ApplyMarkedPixelChanges();
}

void EraseCode::setSuccessReset() {
    if (!canvasReady()) return;
    if (!success_texture || !sameSize(*success_texture, *erase_texture)) {
        warnOnce(kSuccessMismatch, "success texture missing or of another size");
        return;
    }
    // default_non_alpha_score is left alone, so the plain score is still measured against the last
    // reset.
    replacePixels(*success_texture);
    ApplyMarkedPixelChanges();
}

void EraseCode::ClearCanvas() {
    if (!canvasReady()) return;
    // Only alpha is cleared; the colour values stay in the pixels.
    for (Color32& c : erase_texture->pixels()) c.a = 0;
    live_opaque_ = 0;
    // This loop bypasses writePixel, so the target counts are out of date and must be rebuilt
    // before their next use.
    target_.valid = false;
    marked_ = unite(marked_, {0, 0, erase_texture->width(), erase_texture->height()});
    ApplyMarkedPixelChanges();
}

// ---- Scores ----------------------------------------------------------------

void EraseCode::checkCurrentScore() {
    if (!canvasReady()) return;
    current_non_alpha_score = live_opaque_;
    const float percent =
        EraseRule::fraction(current_non_alpha_score, default_non_alpha_score) * 100.0f;
    // A start count of 0 gives no finite share, and converting such a value to int is undefined,
    // so it has to be caught before the cast.
    if (!std::isfinite(percent)) {
        // Nothing was opaque at the reset: there is nothing to erase, and no share of it.
        warnOnce(kEmptyStart, "no opaque pixel at the last reset; score 0");
        score = 0;
        return;
    }
    // The cast drops the fraction of what remains, which rounds the score up: 24.6 percent left
    // gives 100 - 24 = 76.
    score = 100 - static_cast<int>(percent);
}

void EraseCode::checkCurrentScoreForUseSuccess() {
    // Zeroed before the first return, so a missing texture leaves no counts from an earlier call.
    // The score itself is not changed in that case.
    inside = outside = 0.0f;
    inside_max = outside_max = inside_count = outside_count = 0;
    if (!canvasReady()) return;
    if (!targetCountsCurrent()) rebuildTargetCounts();
    int remaining_outside = 0;
    // Still false after a failed rebuild. The counts then stay 0 and the score is worked out for
    // an empty target.
    if (target_.valid) {
        inside_max = target_.inside_max;
        outside_max = target_.outside_max;
        inside_count = target_.inside_erased;
        remaining_outside = target_.outside_remaining;
    }
    // Turns what is left outside into what was erased there: of 800 pixels with 600 remaining, 200
    // were rubbed out by mistake.
    outside_count = outside_max - remaining_outside;
    inside = EraseRule::fraction(inside_count, inside_max);
    outside = EraseRule::fraction(outside_count, outside_max);
    score = EraseRule::targetScore(inside, outside);
    EraseRule::logTargetScore(inside_max, outside_max, inside_count, outside_count, inside,
                              outside);
}

int EraseCode::opaquePixelCount() {
    return canvasReady() ? live_opaque_ : 0;
}

// ---- The brush -------------------------------------------------------------

void EraseCode::EraseBrush(glm::vec2 world_point) {
    if (!canvasReady()) return;
    // World coordinates from -0.5 to 0.5 span the canvas, so world 0 lands on its middle. The
    // position and scale of the object play no part.
    const glm::vec2 p{(world_point.x + 0.5f) * kBrushCanvasPixels,
                      (world_point.y + 0.5f) * kBrushCanvasPixels};
    // A far point is only reported; it is still used, and the clipping further down keeps it off
    // the canvas.
    warnIfFar(p);
    if (EraseRule::isStrokeStart(previous_drag_position) || point_erase_mode) {
        MarkPixelsToErase(p, erase_width, erase_color);
    } else {
        EraseBetween(previous_drag_position, p, erase_width, erase_color);
    }
    ApplyMarkedPixelChanges();
    // Stored in point mode too, so when that mode ends the line continues from the last point.
    previous_drag_position = p;
}

// Stamps one square reaching erase_thickness pixels to each side of the centre, so a value of 3
// covers 7 x 7. The pixels are written and marked, but the texture is not applied here.
void EraseCode::MarkPixelsToErase(glm::vec2 center_pixel, int erase_thickness,
                                  engine::Color color_of_erase) {
    if (!canvasReady()) return;
    beginStamps(color_of_erase.to32());
    addSquare(center_pixel, erase_thickness);
    flushStamps();
}

void EraseCode::EraseBetween(glm::vec2 start_point, glm::vec2 end_point, int width,
                             engine::Color color) {
    if (!canvasReady()) return;
    beginStamps(color.to32());
    // A segment that stays clear of the canvas stamps nothing however long it is.
    const auto reach = static_cast<float>(width) + 2.0f;
    const auto rows = static_cast<float>(spans_.size());
    // rows comes from spans_, so beginStamps has to run before this test.
    if (segmentNearBox(start_point, end_point, reach, static_cast<float>(spriteWidth()), rows)) {
        traceStroke(start_point, end_point, width);
    }
    flushStamps();
}

// One square per pixel of path length, the first at the start point.
void EraseCode::traceStroke(glm::vec2 start_point, glm::vec2 end_point, int width) {
    const float dx = start_point.x - end_point.x;
    const float dy = start_point.y - end_point.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Coinciding points give one stamp: the step overshoots 1 at once.
    const float lerp_step =
        distance > 0.0f ? 1.0f / distance : std::numeric_limits<float>::infinity();
    // A distance of 4 gives a step of 0.25 and five squares, at t = 0, 0.25, 0.5, 0.75 and 1. With
    // other lengths, rounding can push the last step just past 1 and leave out the end point; in a
    // drag the next segment starts there and covers it.
    for (float t = 0.0f; t <= 1.0f;) {
        const float u = std::clamp(t, 0.0f, 1.0f);
        addSquare({start_point.x + (end_point.x - start_point.x) * u,
                   start_point.y + (end_point.y - start_point.y) * u},
                  width);
        const float next = t + lerp_step;
        // A float drops a step that is tiny next to t, which happens at lengths of tens of
        // millions of pixels. An infinite distance gives a step of 0 and ends after the first
        // square.
        if (next == t) {
            // So long a stroke that t stops growing: the path as given never ends.
            warnOnce(kStrokeTooLong, "stroke too long to trace; cut short");
            return;
        }
        t = next;
    }
}

void EraseCode::MarkPixelToChange(int x, int y, engine::Color color) {
    if (!canvasReady()) return;
    // Worked out in 64 bits so that large coordinates cannot overflow. Only the final index is
    // checked: with a width of 100, x = 105 and y = 2 give 305, which is column 5 of row 3, so
    // callers must keep x within the row.
    const long long index = static_cast<long long>(x) + static_cast<long long>(y) * spriteWidth();
    if (index < 0 || index >= static_cast<long long>(pixelCount())) return;
    stamp_color_ = color.to32();
    writePixel(static_cast<std::size_t>(index));
    markChanged(static_cast<std::size_t>(index), static_cast<std::size_t>(index));
}

void EraseCode::ApplyMarkedPixelChanges() {
    if (!erase_texture) return;
    // Changes someone else made to the texture since we last looked.
    const bool foreign = bound_texture_ != erase_texture ||
                         erase_texture->version() != synced_version_ ||
                         !erase_texture->pendingDirty().empty();
    // foreign has to be settled before this line, because markDirty and Apply would make our own
    // changes look like someone else's.
    if (!marked_.empty()) erase_texture->markDirty(marked_);
    marked_ = {};
    erase_texture->Apply();
    if (foreign) {
        recountAll();
    } else {
        // Our own writes were counted pixel by pixel, so noting the new version is enough.
        markSynced();
    }
}

// ---- Stamping in place -----------------------------------------------------

void EraseCode::beginStamps(Color32 color) {
    stamp_color_ = color;
    const int sw = spriteWidth();
    // Rounded up so a last, shorter row gets a span too: 1000 pixels at a width of 300 make 4
    // rows. writeIndexRun cuts off what lies past the end.
    const std::size_t rows = sw > 0 ? (pixelCount() + static_cast<std::size_t>(sw) - 1) / sw : 0;
    // Spans of the right number can be reused as they are, since flushStamps empties the rows a
    // batch has touched.
    if (spans_.size() != rows) spans_.assign(rows, RowSpan{});
    // A low row above the high row means nothing is stamped yet, so a flush without squares loops
    // zero times.
    span_row_lo_ = static_cast<long long>(rows);
    span_row_hi_ = -1;
}

// Adds one square to the batch. Writes of one batch all carry the same colour,
// so the squares' union per row is written once; a run that cannot join the
// row's union is written at once, which gives the same pixels.
void EraseCode::addSquare(glm::vec2 center_pixel, int half) {
    const int sw = spriteWidth();
    const auto rows = static_cast<long long>(spans_.size());
    if (sw <= 0 || half < 0 || rows == 0) return;
    // Squares wholly off the canvas are dropped before the centre is truncated.
    const double lo = -static_cast<double>(half) - 1.0;
    // The negated form also rejects NaN, and it bounds the value before the integer cast. The
    // extra 1 in lo is there because the cast rounds toward zero: with half = 3 a centre of -3.7
    // becomes -3 and still covers column 0.
    if (!(center_pixel.x > lo && center_pixel.x < static_cast<double>(sw) + half)) return;
    if (!(center_pixel.y > lo && center_pixel.y < static_cast<double>(rows) + half)) return;
    const auto cx = static_cast<long long>(center_pixel.x);
    const auto cy = static_cast<long long>(center_pixel.y);
    const long long x0 = std::max(cx - half, 0LL), x1 = std::min(cx + half, sw - 1LL);
    const long long y0 = std::max(cy - half, 0LL), y1 = std::min(cy + half, rows - 1);
    if (x0 > x1 || y0 > y1) return;
    for (long long y = y0; y <= y1; ++y) {
        RowSpan& s = spans_[static_cast<std::size_t>(y)];
        const RowSpan add{static_cast<int>(x0), static_cast<int>(x1)};
        // first greater than last marks an empty row.
        if (s.first > s.last) {
            s = add;
        } else if (add.first <= s.last + 1 && add.last >= s.first - 1) {
            // Spans that overlap or just touch are joined: 5..9 and 10..14 become 5..14, while
            // 11..15 would leave a gap at 10 and takes the branch below.
            s.first = std::min(s.first, add.first);
            s.last = std::max(s.last, add.last);
        } else {
            writeSpan(y, s);
            s = add;
        }
    }
    span_row_lo_ = std::min(span_row_lo_, y0);
    span_row_hi_ = std::max(span_row_hi_, y1);
}

void EraseCode::flushStamps() {
    for (long long y = span_row_lo_; y <= span_row_hi_; ++y) {
        RowSpan& s = spans_[static_cast<std::size_t>(y)];
        if (s.first <= s.last) writeSpan(y, s);
        // Emptied again so the next batch does not write this span in its own colour.
        s = RowSpan{};
    }
    span_row_lo_ = static_cast<long long>(spans_.size());
    span_row_hi_ = -1;
}

void EraseCode::writeSpan(long long row, RowSpan span) {
    // Rows are as wide as the sprite, not the texture, matching how the spans were laid out.
    const long long base = row * spriteWidth();
    writeIndexRun(base + span.first, base + span.last);
}

void EraseCode::writeIndexRun(long long first, long long last) {
    first = std::max(first, 0LL);
    last = std::min(last, static_cast<long long>(pixelCount()) - 1);
    if (first > last) return;
    for (long long i = first; i <= last; ++i) writePixel(static_cast<std::size_t>(i));
    markChanged(static_cast<std::size_t>(first), static_cast<std::size_t>(last));
}

// Keeps the counts true without a rescan, so brush writes have to go through here. Only a change
// between opaque and transparent counts; a new colour at the same opacity returns early.
void EraseCode::writePixel(std::size_t index) {
    Color32& px = erase_texture->pixels()[index];
    const bool was = px.a != 0;
    const bool now = stamp_color_.a != 0;
    px = stamp_color_;
    if (was == now) return;
    live_opaque_ += now ? 1 : -1;
    if (!target_.valid || index / 64 >= target_.in_target.size()) return;
    // The mask packs 64 pixels into a word, so pixel 130 is bit 2 of word 2.
    if ((target_.in_target[index / 64] >> (index % 64)) & 1u) {
        // Inside the target erased pixels are counted, outside it the remaining ones, hence the
        // opposite signs.
        target_.inside_erased += now ? -1 : 1;
    } else {
        target_.outside_remaining += now ? 1 : -1;
    }
}

// Turns a run of indexes into a rectangle in texture rows. At a width of 100, 250..260 gives {50,
// 2, 11, 1}, while 290..310 crosses a row end and is widened to the full rows {0, 2, 100, 2}.
void EraseCode::markChanged(std::size_t first, std::size_t last) {
    const auto tw = static_cast<std::size_t>(erase_texture->width());
    if (tw == 0) return;
    const auto r0 = static_cast<int>(first / tw), r1 = static_cast<int>(last / tw);
    PixelRect changed;
    if (r0 == r1) {
        const auto c0 = static_cast<int>(first % tw), c1 = static_cast<int>(last % tw);
        changed = {c0, r0, c1 - c0 + 1, 1};
    } else {
        changed = {0, r0, static_cast<int>(tw), r1 - r0 + 1};
    }
    marked_ = unite(marked_, changed);
}

// ---- Keeping the counts in step with the texture ---------------------------

int EraseCode::spriteWidth() const {
    if (erase_sprite) return erase_sprite->rect().width;
    return erase_texture ? erase_texture->width() : 0;
}

std::size_t EraseCode::pixelCount() const {
    return erase_texture ? static_cast<std::size_t>(erase_texture->width()) *
                               static_cast<std::size_t>(erase_texture->height())
                         : 0;
}

// Besides testing for a texture, this brings the counts up to date, so callers may read
// live_opaque_ right after it returns true.
bool EraseCode::canvasReady() {
    if (!erase_texture) {
        warnOnce(kNoTexture, "no erase texture");
        return false;
    }
    sync();
    return true;
}

void EraseCode::sync() {
    // Another texture, a new version or changes still waiting to be applied each mean that the
    // counts may not fit the pixels.
    const bool current = bound_texture_ == erase_texture &&
                         erase_texture->version() == synced_version_ &&
                         erase_texture->pendingDirty().empty();
    if (!current) recountAll();
}

void EraseCode::recountAll() {
    bound_texture_ = erase_texture;
    // The target counts are only dropped here and rebuilt when a target score is next asked for,
    // which spares plays that never use one.
    target_.valid = false;
    live_opaque_ = 0;
    if (!erase_texture) return;
    live_opaque_ = static_cast<int>(erase_texture->countOpaque());
    markSynced();
}

void EraseCode::markSynced() {
    synced_version_ = erase_texture ? erase_texture->version() : 0;
}

// The canvas shows the source's own pixels until the brush next writes. SharePixels
// marks the whole canvas, and nothing for a canvas that still shows them (reset
// again before a stroke), so drawers are told nothing then.
void EraseCode::replacePixels(const engine::Texture2D& source) {
    erase_texture->SharePixels(source);
    bound_texture_ = erase_texture;
    // Counted from the source, since the canvas now shows the same pixels. synced_version_ is not
    // set here; both callers follow up with ApplyMarkedPixelChanges, which does that.
    live_opaque_ = static_cast<int>(source.countOpaque());
    target_.valid = false;
}

bool EraseCode::targetCountsCurrent() const {
    // The order protects the reads below: valid becomes true only after both pictures were found
    // non-null, so once the pointers match they can be followed.
    return target_.valid && target_.success == success_texture && target_.keep == keep_texture &&
           success_texture->version() == target_.success_version &&
           keep_texture->version() == target_.keep_version;
}

void EraseCode::rebuildTargetCounts() {
    // Set to true again only at the very end, so each early return leaves an empty target instead
    // of half-built counts.
    target_.valid = false;
    target_.success = success_texture;
    target_.keep = keep_texture;
    if (!success_texture || !sameSize(*success_texture, *erase_texture)) {
        warnOnce(kSuccessMismatch, "success texture missing or of another size; target empty");
        return;
    }
    if (!keep_texture || !sameSize(*keep_texture, *erase_texture)) {
        warnOnce(kKeepMismatch, "keep texture missing or of another size; target empty");
        return;
    }
    // Bit masks, so no picture is unpacked and each costs an eighth of its pixels;
    // one scratch mask serves the starting picture, then the canvas.
    const std::vector<std::uint64_t>& in = target_.in_target;
    success_texture->opaqueBits(target_.in_target);
    std::vector<std::uint64_t> scratch;
    keep_texture->opaqueBits(scratch);
    target_.inside_max = target_.outside_max = 0;
    for (std::size_t w = 0; w < in.size(); ++w) {
        // The target is what is opaque in the success picture; outside is what is opaque at the
        // start but not in the target. Target 0011 and start 1111 give 2 and 2.
        target_.inside_max += std::popcount(in[w]);
        target_.outside_max += std::popcount(~in[w] & scratch[w]);
    }
    erase_texture->opaqueBits(scratch);
    target_.inside_erased = target_.outside_remaining = 0;
    for (std::size_t w = 0; w < in.size(); ++w) {
        // With target 0011 and a canvas now showing 0110, one target pixel is gone (0001) and one
        // outside pixel remains (0100).
        target_.inside_erased += std::popcount(in[w] & ~scratch[w]);
        target_.outside_remaining += std::popcount(~in[w] & scratch[w]);
    }
    // targetCountsCurrent compares these versions, so a later change to either picture forces a
    // rebuild.
    target_.success_version = success_texture->version();
    target_.keep_version = keep_texture->version();
    target_.valid = true;
}

// ---- Bad input -------------------------------------------------------------

void EraseCode::warnIfFar(glm::vec2 pixel) {
    if (!isNearCanvas(pixel)) warnOnce(kFarBrushPoint, "brush point far outside the canvas");
}

void EraseCode::warnOnce(Warning which, const char* text) {
    // Each warning has its own bit in warned_ and is logged once per component, which matters
    // because these checks run again for each brush point of a drag.
    if ((warned_ & which) != 0) return;
    warned_ |= which;
    if (name_.empty()) {
        engine::Debug::LogWarning(fmt::format("### EraseCode: {}", text));
    } else {
        engine::Debug::LogWarning(fmt::format("### EraseCode {}: {}", name_, text));
    }
}

}  // namespace game
