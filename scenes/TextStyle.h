#pragma once
// How the scenes' texts are set: a light text gets a dark outline, so it reads
// on any button colour or picture behind it; dark texts sit on light panels.
namespace engine {
class Text;
}

namespace scenes {

class TextStyle {
  public:
    static constexpr float kOutlineWidth = 0.09f;  // of the font size

    static void apply(engine::Text& text);
};

}  // namespace scenes
