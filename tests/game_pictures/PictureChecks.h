#pragma once
// Checks on what a scene shows, measured on the objects' projections and on
// the drawn picture: what is meant to be seen lies inside the screen, no two
// buttons overlap, every text stands out from what is drawn behind it.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/Rect.h"

namespace pictures_test {

class PictureChecks {
  public:
    // One line per fault, empty when none.
    using Faults = std::vector<std::string>;

    // Every shown renderer of the object named `root` and below it, as a screen
    // camera sees it, lies wholly inside the screen, and every particle effect
    // there bursts from a point on it; a root that is not there is a fault.
    [[nodiscard]] static Faults offScreen(const std::string& root);
    // Screen-layer pictures and texts cut by the screen's edge.
    [[nodiscard]] static Faults uiCutByEdge();
    // Pairs of shown, pressable buttons whose rectangles overlap.
    [[nodiscard]] static Faults overlappingButtons();
    // Texts whose colour has a contrast below `minimum` against the picture
    // drawn behind them (the frame drawn without texts), or against their
    // outline where they have one.
    [[nodiscard]] static Faults lowContrastTexts(double minimum);

    // Shown texts whose letters stand fewer than `pixels` high on the screen.
    [[nodiscard]] static Faults smallTexts(float pixels);

    // Where a screen camera draws the renderer; false when none does or it lies behind.
    [[nodiscard]] static bool screenRect(const engine::Renderer& r, engine::Rect& out);
    // WCAG contrast ratio of two colours, 1..21.
    [[nodiscard]] static double contrast(engine::Color32 a, engine::Color32 b);
    // The frame as the software renderer draws it.
    [[nodiscard]] static engine::FrameBuffer drawFrame();

  private:
    [[nodiscard]] static engine::Rect screen();
};

}  // namespace pictures_test
