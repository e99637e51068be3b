#pragma once
// Keeps render targets current when someone looks at them: the cameras that
// aim at a target draw into it when it is made the active target (a picture
// about to be read, as the photo scene does) and when a material that shows
// its picture is drawn. Nothing is drawn into targets otherwise, so a headless
// run draws only when asked. A target shown inside its own camera's view keeps
// its last picture there instead of recursing.
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTargets {
  public:
    // Every active camera aiming at `target`, by depth, draws into it.
    static void refresh(RenderTexture& target);
    // The same for the target whose picture `texture` is; nothing for other textures.
    static void refreshShowing(const Texture2D& texture);
    // A run whose pictures nobody ever sees (headless, no screenshots) turns
    // this off: targets then keep what they hold, and a read gets that.
    static void setEnabled(bool on);
};

}  // namespace engine
