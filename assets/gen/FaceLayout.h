#pragma once
// Where everything sits on the customer's face, in texture space and in space.
//
// The face is one UV square: texture coordinate (u, v) is the canvas point
// (u - 0.5, v - 0.5) of the face painter and the pixel (u, v) x 1024 of every
// erase picture, so the pictures, the face mesh and the objects placed on the
// face all read their positions from here.
//
// Head-local space: origin at the centre of the head (the ear plane), +Y up,
// +X towards the customer's own left (the viewer's right), and the face
// looking down -Z, towards a camera in front of her. Units are metres.
//
// The mouth: between the lips lies a band of texture (the teeth) that is
// folded flat onto the lip seam while the mouth is closed; the mouth shapes
// unfold it. "Geometric" coordinates are the UV square with that band taken out.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace assets {

class FaceLayout {
  public:
    // The customer's own sides; Left lies at +X (and u > 0.5).
    enum class Side { Right = -1, Left = 1 };
    static constexpr std::array<Side, 2> kSides{Side::Right, Side::Left};
    [[nodiscard]] static float sign(Side side) { return static_cast<float>(side); }

    // ---- head size ---------------------------------------------------------------
    static constexpr float kHalfWidth = 0.078f;
    static constexpr float kHalfHeight = 0.118f;
    static constexpr float kFrontDepth = 0.092f;
    static constexpr float kBackDepth = 0.100f;

    // ---- eyes: an almond opening around (eyeU, kEyeV) ------------------------------
    static constexpr float kEyeV = 0.56f;
    static constexpr float kEyeHalfU = 0.0875f;
    static constexpr float kUpperLidRise = 0.030f;
    static constexpr float kLowerLidDrop = 0.020f;
    [[nodiscard]] static float eyeU(Side side) { return 0.5f + sign(side) * 0.1875f; }
    // -1 .. 1 across the opening, beyond that outside it.
    [[nodiscard]] static float eyeT(Side side, float u) { return (u - eyeU(side)) / kEyeHalfU; }
    [[nodiscard]] static float upperLidV(Side side, float u);
    [[nodiscard]] static float lowerLidV(Side side, float u);
    // The upper lid fold that eye_close pulls down ends at this row.
    static constexpr float kLidFoldTopV = 0.645f;

    // ---- brows --------------------------------------------------------------------
    static constexpr float kBrowV = 0.665f;
    [[nodiscard]] static float browU(Side side) { return 0.5f + sign(side) * 0.19f; }

    // ---- nose ----------------------------------------------------------------------
    static constexpr float kNoseRootV = 0.60f;
    static constexpr float kNoseTipV = 0.41f;
    static constexpr float kNoseBaseV = 0.375f;

    // ---- mouth: lip rows and the teeth band -----------------------------------------
    static constexpr float kMouthHalfU = 0.15f;
    static constexpr float kUpperLipTopV = 0.345f;
    static constexpr float kBandTopV = 0.31f;  // upper lip's inner edge, the seam
    static constexpr float kTeethGapV = 0.28f;
    static constexpr float kBandBottomV = 0.25f;  // lower lip's inner edge
    static constexpr float kLowerLipBottomV = 0.215f;
    static constexpr float kBandHeight = kBandTopV - kBandBottomV;
    // 1 across the middle of the mouth, 0 at and beyond its corners.
    [[nodiscard]] static float mouthProfile(float u);
    // How strongly the lips show across the mouth: they fade into the corners.
    [[nodiscard]] static float lipProfile(float u);

    // ---- jaw and chin --------------------------------------------------------------
    static constexpr float kChinV = 0.09f;
    [[nodiscard]] static glm::vec2 jawUV(Side side) { return {0.5f + sign(side) * 0.30f, 0.20f}; }

    // ---- a patch that no picture paints: the body's skin samples it -----------------
    static constexpr glm::vec2 kPlainSkinUV{0.04f, 0.04f};
    static constexpr float kPlainSkinRadius = 0.035f;

    // ---- pimples and eyelashes -------------------------------------------------------
    static constexpr int kAcneCount = 6;
    [[nodiscard]] static glm::vec2 acneUV(int index);  // index 0..5
    static constexpr int kLashCount = 6;
    // Lash i covers this u range of the upper lid: 0..2 on the right eye, 3..5 on
    // the left, in order of increasing u (and X).
    [[nodiscard]] static glm::vec2 lashRange(int index);
    [[nodiscard]] static Side lashSide(int index) { return index < 3 ? Side::Right : Side::Left; }

    // ---- from texture space to the head ----------------------------------------------
    // The band folded away: the UV square as the head's surface is parametrised.
    [[nodiscard]] static glm::vec2 geometricUV(glm::vec2 uv);
    // The rest pose (mouth closed, eyes open), head-local.
    [[nodiscard]] static glm::vec3 surface(glm::vec2 uv);
    // Outward unit normal of the rest surface.
    [[nodiscard]] static glm::vec3 normal(glm::vec2 uv);
    // The point of the back of the head that pairs with a front point (same ring).
    [[nodiscard]] static glm::vec3 backSurface(glm::vec2 uv);

  private:
    [[nodiscard]] static glm::vec3 shell(glm::vec2 geometric, float depth);
    [[nodiscard]] static float relief(glm::vec2 geometric);
};

}  // namespace assets
