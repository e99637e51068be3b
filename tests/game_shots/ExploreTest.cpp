/*
 * Draws the spots play before and after one laser stroke, writes the pictures as PNG files and
 * prints how many pixels differ between them. To tell the erased canvas from everything else that
 * moved, it puts the old canvas back for one control picture, then restores the new one and lets
 * time run on for a last comparison. It asserts nothing about the pictures; the files and the
 * printed counts are its result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "engine/render/PngWriter.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/anim/ParticleSystem.h"
#include "tests/game_plays/PlayFixture.h"

namespace play_test {
namespace {
class Explore : public PlayFixture {};

void save(const engine::FrameBuffer& f, const char* name) {
    engine::PngWriter::write(std::string("/tmp/shots_explore_") + name + ".png", f.width(), f.height(), f.pixels().data());
}
// Both pictures must be the same size, since a's coordinates index b. Equal pictures return 0 and
// leave the minimums at 99999 and the maximums at -1.
int diffCount(const engine::FrameBuffer& a, const engine::FrameBuffer& b, int& minx, int& miny, int& maxx, int& maxy) {
    int n = 0; minx = miny = 99999; maxx = maxy = -1;
    for (int y = 0; y < a.height(); ++y) for (int x = 0; x < a.width(); ++x) {
        if (!(a.pixel(x, y) == b.pixel(x, y))) { ++n; minx = std::min(minx, x); maxx = std::max(maxx, x); miny = std::min(miny, y); maxy = std::max(maxy, y);} }
    return n;
}

TEST_F(Explore, Dump) {
    bootMain();
    startDay({{3, {{0, 1}}}}, 0);
    openSpots();
    stepSeconds(1.2f);
    engine::FrameRenderer r;
    engine::FrameBuffer before, after, control, later;
    r.render(before); save(before, "before");
    // A copy, so the stroke cannot alter it and it can be written back later.
    auto canvasBefore = spots().erase_texture->GetPixels32();
    input->press({320.0f, 800.0f});
    input->dragTo({320.0f, 370.0f}, 8);
    input->dragTo({460.0f, 370.0f}, 8);
    input->release();
    playInput();
    r.render(after); save(after, "after_now");
    // Two seconds let passing effects fade; this picture replaces the one taken right after the
    // stroke.
    stepSeconds(2.0f);
    r.render(after); save(after, "after");
    int a,b,c,d;
    printf("before/after %d [%d %d %d %d]\n", diffCount(before, after, a,b,c,d), a,b,c,d);
    auto canvasAfter = spots().erase_texture->GetPixels32();
    int changed = 0; for (size_t i = 0; i < canvasAfter.size(); ++i) changed += !(canvasAfter[i] == canvasBefore[i]);
    printf("canvas changed %d\n", changed);
    // No step is taken between the after and control pictures, so pose and camera match and only
    // the canvas differs.
    spots().erase_texture->SetPixels32(canvasBefore); spots().erase_texture->Apply();
    r.render(control); save(control, "control");
    spots().erase_texture->SetPixels32(canvasAfter); spots().erase_texture->Apply();
    printf("after/control %d [%d %d %d %d]\n", diffCount(after, control, a,b,c,d), a,b,c,d);
    printf("before/control %d [%d %d %d %d]\n", diffCount(before, control, a,b,c,d), a,b,c,d);
    // With no input, these 60 frames show how much the picture changes by itself.
    step(60);
    r.render(later);
    printf("after/later %d [%d %d %d %d]\n", diffCount(after, later, a,b,c,d), a,b,c,d);
}
}  // namespace
}  // namespace play_test
