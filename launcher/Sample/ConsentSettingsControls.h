#pragma once
// The two consent controls of the game's settings window: the button that
// reopens the consent-management flow and the tracking-approval toggle. The
// home-screen builder calls AddTo with its settings window.
//   CmpButton / Contents (Button) / Text
//   ApproveTrackingButton / Toggle (Button) / Label, On/Text, Off/Text
#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace KVL::Sample {

class ConsentSettingsControls {
  public:
    struct Controls {
        engine::GameObject* cmpButton = nullptr;
        engine::GameObject* approveTrackingButton = nullptr;
    };

    // Positions are anchored positions in the window's rectangle.
    static Controls AddTo(engine::GameObject* settingsWindow,
                          glm::vec2 cmpButtonPosition = {0.0f, -150.0f},
                          glm::vec2 togglePosition = {0.0f, -260.0f});
};

}  // namespace KVL::Sample
