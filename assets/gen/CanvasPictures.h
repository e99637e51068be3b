#pragma once
// The pictures of the five erase canvases, made in code (seeded, so every run
// draws the same pixels), 1024 x 1024 RGBA, laid out on the face's UV square
// (FaceLayout): three spot patterns, neat and bushy brows of two shapes for
// each side, two kinds of unwanted facial hair and two teeth stains, plus the
// two brow guides that show the neat shape on the face.
//
// Each picture comes as a sprite, whose texture is the erase texture a canvas
// erases, and an untouched copy of the same size (the canvas's keep texture).
#include <array>
#include <memory>

#include "assets/gen/FaceLayout.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace assets {

class CanvasPictures {
  public:
    static constexpr int kSize = 1024;
    static constexpr int kGuideSize = 1024;
    static constexpr int kBrowShapes = 2;

    struct Picture {
        engine::SpritePtr sprite;   // its texture is what the canvas erases
        engine::Texture2DPtr keep;  // the untouched picture
    };

    std::array<Picture, 3> spots;
    std::array<Picture, 2> unwantedHair;
    // Brows by index: shape i of the left brow at i, of the right brow at i + 2.
    std::array<Picture, 4> eyeBrow;      // neat
    std::array<Picture, 4> eyeBrowWild;  // bushy, the neat brow inside it
    std::array<Picture, 2> teeth;
    // The neat brow shape i outlined on both sides, for the face painter.
    std::array<engine::SpritePtr, kBrowShapes> browGuides;

    // The set the game shares across scenes: what a play erases from a sprite's
    // texture stays erased in later scenes until a canvas is reset. Built on first
    // use, as far as prepareShared has not built it already.
    [[nodiscard]] static CanvasPictures& shared();
    // Draws the next picture of the shared set; false once the set is complete.
    // A loading scene calls it once a frame to spread the drawing over its frames.
    static bool prepareShared();
    // A set of its own.
    [[nodiscard]] static std::unique_ptr<CanvasPictures> make();

    // The pictures alone (each a new texture).
    [[nodiscard]] static engine::Texture2DPtr drawSpots(int pattern);
    [[nodiscard]] static engine::Texture2DPtr drawUnwantedHair(int type);
    [[nodiscard]] static engine::Texture2DPtr drawBrow(FaceLayout::Side side, int shape,
                                                       bool bushy);
    [[nodiscard]] static engine::Texture2DPtr drawTeeth(int type);
    [[nodiscard]] static engine::Texture2DPtr drawBrowGuide(int shape);

    // Whether a texture coordinate lies in the neat brow of that shape, grown by `grow`.
    [[nodiscard]] static bool browInside(FaceLayout::Side side, int shape, glm::vec2 uv,
                                         float grow = 0.0f);
    // The brow's middle line at t (0 inner end .. 1 outer end) and its half thickness there.
    [[nodiscard]] static glm::vec2 browLine(FaceLayout::Side side, int shape, float t);
    [[nodiscard]] static float browHalfThickness(int shape, float t);

  private:
    static constexpr int kPieces = 17;  // the pictures above, one piece each
    void makePiece(int piece);
    [[nodiscard]] static Picture picture(engine::Texture2DPtr drawn, const char* name);
};

}  // namespace assets
