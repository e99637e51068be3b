#pragma once
// The erase rule done the plain way: every brush step copies the whole texture
// out, stamps the copy, writes it all back and uploads it; every score counts
// every pixel. The yardstick for EraseCode's pixels, scores and speed, built
// apart from the game library (only the benchmark and tests link it).
//
// It takes the same safe paths on bad input as EraseCode (a missing or
// mismatched texture changes nothing, squares off the canvas are dropped, a
// stroke too long to trace is cut short), so the two agree there too.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game {

class EraseCodeLiteral {
  public:
    static constexpr float kBrushCanvasPixels = 1024.0f;

    engine::SpritePtr erase_sprite;
    engine::Texture2DPtr erase_texture;
    engine::Color erase_color{0.0f, 0.0f, 0.0f, 0.0f};
    int erase_width = 10;
    glm::vec2 previous_drag_position{0.0f, 0.0f};
    std::vector<engine::Color32> current_colors;
    bool no_eraseing_on_current_drag = false;
    engine::Texture2DPtr keep_texture;
    std::vector<engine::Color32> work_colors;
    engine::Texture2DPtr success_texture;
    std::vector<engine::Color32> success_colors;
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
    bool point_erase_mode = false;

    void callUpdate(glm::vec2 world_pos);  // reads the held primary button
    void callReset();
    void checkCurrentScore();
    void checkCurrentScoreForUseSuccess();
    void setSuccessReset();
    void ResetCanvas();
    void ClearCanvas();

    void EraseBrush(glm::vec2 world_point);
    void MarkPixelsToErase(glm::vec2 center_pixel, int erase_thickness,
                           engine::Color color_of_erase);
    void EraseBetween(glm::vec2 start_point, glm::vec2 end_point, int width, engine::Color color);
    void MarkPixelToChange(int x, int y, engine::Color color);
    void ApplyMarkedPixelChanges();

  private:
    [[nodiscard]] int spriteWidth() const;
    [[nodiscard]] bool matches(const engine::Texture2DPtr& texture) const;
    static int countOpaque(const std::vector<engine::Color32>& pixels);
};

}  // namespace game
