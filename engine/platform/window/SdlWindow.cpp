/*
 * Runs the game's desktop window: opens it, feeds its events to the input source and puts finished
 * frames on it. open() tries an OpenGL context first if asked and otherwise uses an SDL renderer
 * with a streaming texture; glContext_ tells the later calls which of the two is in use.
 * pumpEvents() handles the queued events, present() draws and shows one frame, and close()
 * releases everything in dependency order. Screen's size follows the drawable area, and pointer
 * positions are converted to it.
 */
#include "engine/platform/window/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/render/PixelBlockPool.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/raster/FontCache.h"

namespace engine {
namespace {

constexpr int kLayoutWidth = 640;
constexpr int kLayoutHeight = 1136;
constexpr int kMinWidth = 160;
// 8 MiB; one 640 by 1136 picture at 4 bytes a pixel takes about 2.8 MiB.
constexpr std::size_t kKeptPixelBytes = std::size_t{8} << 20;
constexpr int kMinHeight = 160;

// A variable that is set but empty counts as missing.
bool hasDesktopSession() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The portrait layout scaled to fit 90 % of the display, never above its own size.
glm::ivec2 fittedSize() {
    SDL_Rect usable{0, 0, kLayoutWidth, kLayoutHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kLayoutWidth, kLayoutHeight};
    // With 1920 by 1080 usable, height decides: 0.9 * 1080 / 1136 is about 0.856, giving a window
    // of roughly 547 by 972. One scale for both sides keeps the aspect, unless a minimum size
    // steps in.
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / kLayoutWidth,
                                  0.9f * static_cast<float>(usable.h) / kLayoutHeight});
    return {std::max(kMinWidth, static_cast<int>(kLayoutWidth * scale)),
            std::max(kMinHeight, static_cast<int>(kLayoutHeight * scale))};
}

}  // namespace

// The window keeps its frame rate: software cameras drop to one sample when two cost too much.
SdlWindow::SdlWindow() : input_(std::make_shared<SdlInputSource>()) {
    frameRenderer_.setFrameBudget(1.0 / 30.0);
}

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const WindowOptions& options) {
    // A second call while the window exists leaves it alone and ignores the new options.
    if (window_) return true;
    if (!hasDesktopSession()) {
        message_ = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        message_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Both sides must be given; with just one the fitted size is used.
    const glm::ivec2 size = options.width > 0 && options.height > 0
                                ? glm::ivec2(options.width, options.height)
                                : fittedSize();
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A failed OpenGL attempt isn't fatal: it leaves window_ null and its reason in glMessage_,
    // and the SDL renderer path below takes over.
    if (options.gl && openGl(options, size, flags)) {
        opened();
        return true;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // The first call lets SDL pick a driver; the software one is the fallback when that fails.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window_ || !renderer_) {
        // The error text is taken before close(), whose SDL calls could replace it. close() also
        // copes with a window that has no renderer.
        message_ = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    opened();
    return true;
}

// Shared end of both ways to open. It needs window_ and either glContext_ or renderer_ in place,
// because followSize() asks them for the drawable size.
void SdlWindow::opened() {
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    closed_ = false;
    message_.clear();
    followSize();
    // A stall shows in a window: pictures' big pixel blocks are kept for the next
    // picture instead of going back to the system (two canvases' worth),
    // and the fonts are opened now rather than by the frame that first draws text
    // (headless runs, which draw none, never open them).
    PixelBlockPool::keepUpTo(kKeptPixelBytes);
    (void)FontCache::shared().available();
}

// OpenGL ES 3.0 first, desktop GL 3.3 core next; false (window closed again) when neither
// gives a context the GL renderer can start on.
bool SdlWindow::openGl(const WindowOptions& options, glm::ivec2 size, std::uint32_t flags) {
    // A non-empty answer is the reason not to try OpenGL here, and no window is created.
    if (std::string no = GlContext::refusedHere(); !no.empty()) {
        glMessage_ = no;
        return false;
    }
    const int profiles[][3] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
                               {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}};
    GlRenderer::stop();  // a headless one would take its context back when it ends
    for (const auto& p : profiles) {
        // SDL reads these attributes when it creates the window and context, so each profile sets
        // them afresh and gets a window of its own.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p[0]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p[1]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p[2]);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y, flags | SDL_WINDOW_OPENGL);
        glContext_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        // Copied before the cleanup below makes further SDL calls; startOnCurrentContext() is
        // handed the same string.
        std::string why = SDL_GetError();
        // SDL_GL_CreateContext leaves the new context current, which the renderer's start depends
        // on.
        if (glContext_ && GlRenderer::startOnCurrentContext(why)) {
            GlRenderer::shared()->warmUp();
            // Asks for swaps in step with the display's refresh. The result isn't checked, so a
            // driver that refuses just runs without it.
            SDL_GL_SetSwapInterval(1);
            presenter_ = std::make_unique<GlPresenter>();
            glMessage_.clear();
            return true;
        }
        // Each failed profile overwrites the last, so after two failures the desktop GL reason
        // remains.
        glMessage_ = why;
        if (glContext_) SDL_GL_DeleteContext(glContext_);
        if (window_) SDL_DestroyWindow(window_);
        glContext_ = nullptr;
        window_ = nullptr;
    }
    return false;
}

// Can be called repeatedly or after a half-finished open, since each handle is tested and then
// cleared.
void SdlWindow::close() {
    // Undoes the limit set in opened(), and only if a window was there.
    if (window_) PixelBlockPool::keepUpTo(0);
    if (glContext_) {
        // The presenter and the renderer go while the context they were started on still exists.
        presenter_.reset();
        GlRenderer::stop();
        SDL_GL_DeleteContext(glContext_);
        glContext_ = nullptr;
    }
    // The texture must go before its renderer: SDL_DestroyRenderer frees the textures that belong
    // to it, and destroying one afterwards would touch freed memory.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureSize_ = {0, 0};
    // SDL's video layer stays up for the process: ending it unloads the X
    // libraries, which keep allocations of their own for the process's life.
    closed_ = true;
}

// Real pixels, which on a high-DPI display can outnumber the window's own units. With neither a
// context nor a renderer the result is 0 by 0.
glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (glContext_) SDL_GL_GetDrawableSize(window_, &w, &h);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

std::uint32_t SdlWindow::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

// The screen is the drawable area: layout and cameras follow its aspect.
void SdlWindow::followSize() {
    const glm::ivec2 size = drawableSize();
    // An empty size keeps the last good one, so code that divides by Screen's sides doesn't meet a
    // zero from here.
    if (size.x <= 0 || size.y <= 0) return;
    Screen::width = size.x;
    Screen::height = size.y;
    Screen::orientation =
        size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// Mouse events come in window units from the top left. The half moves to the middle of the unit:
// in a 320 by 568 window with a 640 by 1136 screen, (0, 0) becomes (1, 1135).
glm::vec2 SdlWindow::toScreen(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(Screen::width) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(Screen::height) / static_cast<float>(std::max(1, wh));
    return {(static_cast<float>(x) + 0.5f) * sx,
            static_cast<float>(Screen::height) - (static_cast<float>(y) + 0.5f) * sy};
}

glm::vec2 SdlWindow::fingerToScreen(float x, float y) const {
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top, so only the flip
    // and the screen size are needed.
    return {x * static_cast<float>(Screen::width), (1.0f - y) * static_cast<float>(Screen::height)};
}

bool SdlWindow::pumpEvents() {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // A close request doesn't cut the loop short: the events queued behind it are still handled,
    // and then false tells the caller to stop. The window itself stays until close().
    return !closed_;
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::isFocused = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Application::isFocused = false;
                // The release may go to another window, so a held press is ended here and the game
                // doesn't see it stuck down.
                input_->cancel();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id; the finger cases handle
            // those, and taking both would count a touch twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input_->pointerDown(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input_->pointerUp(toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input_->pointerMove(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // A negative finger_ means none is followed. The first finger down becomes the
            // pointer, and others are ignored until it lifts.
            if (finger_ < 0) {
                finger_ = e.tfinger.fingerId;
                input_->pointerDown(fingerToScreen(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_)
                input_->pointerMove(fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == finger_) {
                input_->pointerUp(fingerToScreen(e.tfinger.x, e.tfinger.y));
                // Frees the slot for the next finger that goes down; one already resting on the
                // screen doesn't take over.
                finger_ = -1;
            }
            break;
        default:
            break;
    }
}

void SdlWindow::present() {
    if (!window_ || closed_) return;
    if (glContext_) {
        presentGl();
        return;
    }
    frameRenderer_.render(frame_);
    const glm::ivec2 size{frame_.width(), frame_.height()};
    if (size.x <= 0 || size.y <= 0) return;
    // The texture is kept between frames and made again only when the picture's size changes.
    if (!texture_ || textureSize_ != size) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     size.x, size.y);
        // On failure the size goes back to zero and this frame is skipped; the next present()
        // tries again.
        textureSize_ = texture_ ? size : glm::ivec2(0, 0);
        if (!texture_) return;
        // The frame replaces what is behind it, so its alpha must not blend with the black clear.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    // The last argument is the bytes per row: four per pixel, so 640 pixels take 2560.
    SDL_UpdateTexture(texture_, nullptr, frame_.pixels().data(), size.x * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Frames keep row 0 at the bottom; the window's rows run downwards.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(renderer_);
}

// The GPU's frame goes to the window as it is; only a renderer stopped since the window
// opened leaves a software picture to upload.
void SdlWindow::presentGl() {
    // Asked for on every frame, so the picture is shown at the current size even after a resize.
    const glm::ivec2 size = drawableSize();
    // Remembered for frame(), which has to know whether the newest picture is on the GPU or
    // already in frame_.
    frameOnGpu_ = frameRenderer_.drawOnGpu();
    if (frameOnGpu_) {
        presenter_->show(GlRenderer::shared()->frame(), size.x, size.y);
    } else {
        frameRenderer_.render(frame_);
        presenter_->show(frame_, size.x, size.y);
    }
    // Shows the back buffer the presenter drew into; with the swap interval accepted, this is
    // where the loop can wait for the display.
    SDL_GL_SwapWindow(window_);
}

// Copies the GPU picture back only when somebody asks, sparing ordinary frames the read. Clearing
// the flag lets further calls before the next present() reuse the copy. If the renderer has
// stopped, frame_ is returned as it stands.
const FrameBuffer& SdlWindow::frame() const {
    if (frameOnGpu_ && GlRenderer::shared()) GlRenderer::shared()->readInto(frame_);
    frameOnGpu_ = false;
    return frame_;
}

}  // namespace engine
