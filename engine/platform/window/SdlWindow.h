#pragma once
// The game window (SDL2): shows each drawn frame, turns mouse and touch into
// the primary pointer and follows resizes: the screen size (Screen::width,
// height) is the window's drawable size, so cameras and canvases lay out by
// the screen's aspect rules. Without a display (no DISPLAY or WAYLAND_DISPLAY,
// or SDL cannot open a window) open() returns false with a one-line reason,
// and the program runs headless.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/platform/window/SdlInputSource.h"
#include "engine/platform/window/WindowOptions.h"
#include "engine/render/gl/GlPresenter.h"
#include "engine/render/raster/FrameBuffer.h"
#include "engine/ui/draw/FrameRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlWindow {
  public:
    SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    [[nodiscard]] bool open(const WindowOptions& options = {});
    // Why open() failed, in one line.
    [[nodiscard]] const std::string& message() const { return message_; }
    // Whether frames are drawn by the GL renderer on the window's context, and if not, why.
    [[nodiscard]] bool drawsWithGl() const { return glContext_ != nullptr; }
    [[nodiscard]] const std::string& glMessage() const { return glMessage_; }
    [[nodiscard]] bool isOpen() const { return window_ != nullptr && !closed_; }
    void close();

    // Handles the queued events; false once the player closed the window.
    bool pumpEvents();
    // Draws the World's current frame and shows it.
    void present();

    [[nodiscard]] const std::shared_ptr<SdlInputSource>& input() const { return input_; }
    [[nodiscard]] glm::ivec2 drawableSize() const;
    [[nodiscard]] std::uint32_t windowId() const;
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
    // The last frame shown (for tests and screenshots of exactly what is on screen); a
    // frame the GPU drew is read back only when asked for.
    [[nodiscard]] const FrameBuffer& frame() const;

  private:
    bool openGl(const WindowOptions& options, glm::ivec2 size, std::uint32_t flags);
    void presentGl();
    void handle(const SDL_Event& e);
    void followSize();
    void opened();
    [[nodiscard]] glm::vec2 toScreen(int x, int y) const;
    [[nodiscard]] glm::vec2 fingerToScreen(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    void* glContext_ = nullptr;  // SDL_GLContext
    std::unique_ptr<GlPresenter> presenter_;
    std::string glMessage_;
    glm::ivec2 textureSize_{0, 0};
    std::shared_ptr<SdlInputSource> input_;
    FrameRenderer frameRenderer_;
    mutable FrameBuffer frame_;
    mutable bool frameOnGpu_ = false;  // frame_ is behind what is on screen
    std::string message_;
    std::int64_t finger_ = -1;  // the finger that is the pointer, -1 when none
    bool closed_ = false;
};

}  // namespace engine
