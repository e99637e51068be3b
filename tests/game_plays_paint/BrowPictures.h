#pragma once
// Brow pictures for the target scoring's thresholds: 1000 pixels of target
// shape and 1000 pixels of hair around it, in a corner of the canvas that the
// shaver at rest does not reach, and a way to shave exact pixel counts of each.
#include <memory>

#include "engine/render/Texture2D.h"
#include "game/facepainters/EraseCode.h"

namespace paint_play_test {

class BrowPictures {
  public:
    static constexpr int kSize = 1024;
    static constexpr int kWidth = 100;
    static constexpr int kTargetRows = 10;  // rows 0..9: the target
    static constexpr int kHairRows = 10;    // rows 10..19: hair outside it
    static constexpr engine::Color32 kHair{70, 48, 34, 255};

    // The canvas starts from the pictures, with `insideShaved` target pixels and
    // `outsideShaved` outside pixels already gone.
    static void install(game::EraseCode& brow, int insideShaved, int outsideShaved) {
        brow.keep_texture = picture(kTargetRows + kHairRows);
        brow.success_texture = picture(kTargetRows);
        brow.ResetCanvas();
        shave(brow, 0, insideShaved);
        shave(brow, kTargetRows, outsideShaved);
    }

    // Shaves `count` more pixels of the rows from `firstRow`, left to right.
    static void shave(game::EraseCode& brow, int firstRow, int count) {
        engine::Texture2D& t = *brow.erase_texture;
        for (int i = 0; i < count; ++i)
            t.SetPixel32(i % kWidth, firstRow + i / kWidth, {0, 0, 0, 0});
        t.Apply();
    }

    [[nodiscard]] static bool samePixels(const engine::Texture2D& a, const engine::Texture2D& b) {
        return a.GetPixels32() == b.GetPixels32();
    }

  private:
    static engine::Texture2DPtr picture(int rows) {
        auto t = std::make_shared<engine::Texture2D>(kSize, kSize);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < kWidth; ++x) t->SetPixel32(x, y, kHair);
        t->Apply();
        return t;
    }
};

}  // namespace paint_play_test
