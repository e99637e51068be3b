#pragma once
// One erasable layer over the customer's face (spots, a brow, unwanted hair,
// the teeth stain): a sprite whose texture the player erases with a square
// brush along the finger's path, and the share of it that is gone.
//
// The brush works on the texture in place: it writes only the pixels its
// squares cover, uploads only the rectangle they changed and keeps the count
// of opaque pixels (and, once the target scoring has run, the target counts)
// up to date pixel by pixel, so a brush step and a score read cost what the
// stroke touches, not what the canvas holds. EraseCodeLiteral keeps the
// copy-everything method; both give the same pixels and scores.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace game {

class EraseCode : public engine::Component {
  public:
    // The brush maps painter coordinates onto a canvas of this many pixels a side.
    static constexpr float kBrushCanvasPixels = 1024.0f;

    EraseCode();

    void Awake() override;
    // The canvas outlives the scene (the next play and the result show it): it waits packed.
    void OnDestroy() override;

    engine::SpritePtr erase_sprite;
    engine::Texture2DPtr erase_texture;
    std::function<void(glm::vec2)> current_erase_brush;
    engine::Color erase_color{0.0f, 0.0f, 0.0f, 0.0f};
    int erase_width = 10;
    glm::vec2 previous_drag_position{0.0f, 0.0f};
    bool no_eraseing_on_current_drag = false;
    engine::Texture2DPtr keep_texture;
    engine::Texture2DPtr success_texture;
    float inside = 0.0f;
    float outside = 0.0f;
    int inside_max = 0;
    int outside_max = 0;
    int inside_count = 0;
    int outside_count = 0;
    int default_non_alpha_score = 0;
    int current_non_alpha_score = 0;
    int score = 0;
    bool process_lock = true;
    bool first_reset = true;
    bool point_erase_mode = false;

    void callUpdate(glm::vec2 world_pos);
    void callReset();
    void checkCurrentScore();
    void checkCurrentScoreForUseSuccess();
    void setSuccessReset();
    void setNew();
    void ResetCanvas();
    void ClearCanvas();
    // A locked canvas waits packed until the brush or a drawer next needs its pixels.
    void setProcessLock(bool flag);

    // One brush step and the operations it is made of.
    void EraseBrush(glm::vec2 world_point);
    void MarkPixelsToErase(glm::vec2 center_pixel, int erase_thickness,
                           engine::Color color_of_erase);
    void EraseBetween(glm::vec2 start_point, glm::vec2 end_point, int width, engine::Color color);
    void MarkPixelToChange(int x, int y, engine::Color color);
    void ApplyMarkedPixelChanges();

    // Opaque pixels of the erase texture right now (kept up to date by the brush).
    [[nodiscard]] int opaquePixelCount();

  private:
    // Problems reported once per canvas.
    enum Warning : std::uint32_t {
        kNoTexture = 1u << 0,
        kNoSuccessTexture = 1u << 1,
        kKeepMismatch = 1u << 2,
        kSuccessMismatch = 1u << 3,
        kFarBrushPoint = 1u << 5,
        kStrokeTooLong = 1u << 6,
        kEmptyStart = 1u << 7,
        kNoSpriteRenderer = 1u << 8,
    };
    void warnOnce(Warning which, const char* text);

    // Counts that follow the erase texture as the brush changes it.
    struct TargetCounts {
        bool valid = false;
        engine::Texture2DPtr success;
        engine::Texture2DPtr keep;
        std::uint64_t success_version = 0;
        std::uint64_t keep_version = 0;
        std::vector<std::uint64_t> in_target;  // bit set where the target is opaque
        int inside_max = 0;
        int outside_max = 0;
        int inside_erased = 0;      // opaque in the target, transparent now
        int outside_remaining = 0;  // not opaque in the target, opaque now
    };

    // Union of the squares of one stamp batch, one run of columns per row.
    struct RowSpan {
        int first = 0;
        int last = -1;
    };

    [[nodiscard]] int spriteWidth() const;
    [[nodiscard]] std::size_t pixelCount() const;
    [[nodiscard]] bool canvasReady();
    void sync();
    void recountAll();
    void markSynced();
    void replacePixels(const engine::Texture2D& source);
    [[nodiscard]] bool targetCountsCurrent() const;
    void rebuildTargetCounts();

    void warnIfFar(glm::vec2 pixel);
    void traceStroke(glm::vec2 start_point, glm::vec2 end_point, int width);
    void beginStamps(engine::Color32 color);
    void addSquare(glm::vec2 center_pixel, int half);
    void writeSpan(long long row, RowSpan span);
    void flushStamps();
    void writeIndexRun(long long first, long long last);
    void writePixel(std::size_t index);
    void markChanged(std::size_t first, std::size_t last);

    engine::Texture2DPtr bound_texture_;
    std::uint64_t synced_version_ = 0;
    int live_opaque_ = 0;
    TargetCounts target_;
    std::vector<RowSpan> spans_;
    long long span_row_lo_ = 0;
    long long span_row_hi_ = -1;
    engine::Color32 stamp_color_{};
    engine::PixelRect marked_{};
    std::uint32_t warned_ = 0;
    std::string name_;
};

}  // namespace game
