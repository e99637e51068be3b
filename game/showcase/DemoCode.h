#pragma once
// What the four showcase controllers share: the frame settings they run
// under, the mode kept in the preference store under "<scene>_mode", the
// mode and scene buttons, the slider, and setting face shapes and the tool's
// scrubbed animation state. These scenes stand alone: no main controller, no
// tables.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class DemoCode : public engine::Component {
  public:
    static constexpr int kFrameRate = 60;

    void Awake() override;
    void Start() override;

    engine::ObjectHandle objectUISlider;
    int mode = 0;

    void pushedMode0Button();
    void pushedSceneButton();

    // The preference key of this scene's mode, e.g. "demoA_mode".
    [[nodiscard]] std::string modeKey() const;
    [[nodiscard]] static std::string modeKeyOf(std::string_view scene);

  protected:
    [[nodiscard]] virtual std::string_view sceneName() const = 0;
    [[nodiscard]] virtual std::string_view nextSceneName() const = 0;
    // Modes this scene has; a stored value outside 0..count-1 opens mode 0.
    [[nodiscard]] virtual int modeCount() const { return 1; }

    void storeModeAndReload(int chosen);

    // The press of the primary pointer in this frame.
    [[nodiscard]] static bool touched();

    [[nodiscard]] engine::Slider* slider() const;
    [[nodiscard]] float sliderValue() const;
    void setSliderValue(float value);
    void enableSlider(bool enabled);

    // Shapes the mesh lacks are skipped.
    static void setShape(engine::GameObject* skin, std::string_view shape, float weight);
    static void setShapes(engine::GameObject* skin, std::initializer_list<std::string_view> shapes,
                          float weight);
    // Plays `state` of the object's animation controller, layer 0, at normalized time v.
    static void setAnimationState(engine::GameObject* object, std::string_view state, float v);
    static void show(engine::GameObject* object, bool shown);
};

}  // namespace game
