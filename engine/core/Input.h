#pragma once
// The primary pointer as the game reads it: down, held and up this frame,
// position, and whether it lies over the user interface.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/InputSource.h"

namespace engine {

class Input {
  public:
    static bool GetMouseButtonDown(int button) { return button == 0 && down_; }
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && up_; }
    static glm::vec3 mousePosition() { return {position_.x, position_.y, 0.0f}; }
    static int touchCount() { return held_ || up_ ? 1 : 0; }
    // True when the pointer lies over a UI graphic that takes pointer hits this frame.
    static bool pointerOverUi() { return overUi_; }

    static inline bool multiTouchEnabled = true;

    static void setSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    [[nodiscard]] static std::shared_ptr<InputSource> source() { return source_; }
    // The UI layer answers whether a screen point is over one of its hit areas.
    static void setOverUiTest(std::function<bool(glm::vec2)> test) {
        overUiTest_ = std::move(test);
    }
    // A full-screen layer over the game (ModalOverlay) takes every press while it
    // shows; a press held when it comes is cancelled, and the game sees nothing
    // until the pointer has been released after it has gone.
    static void setModal(bool modal);
    [[nodiscard]] static bool modal() { return modal_; }

    // Frame step 2: read the source and derive the edges.
    static void sample();
    static void reset();

  private:
    // True while a modal layer, or the press it interrupted, keeps the pointer from the game.
    static bool swallowPress(const PointerSample& s);

    static inline std::shared_ptr<InputSource> source_;
    static inline std::function<bool(glm::vec2)> overUiTest_;
    static inline bool down_ = false, held_ = false, up_ = false, overUi_ = false;
    static inline bool modal_ = false, interrupted_ = false;
    static inline glm::vec2 position_{0.0f, 0.0f};
};

}  // namespace engine
