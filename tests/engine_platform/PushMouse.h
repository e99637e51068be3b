#pragma once
// Puts a left-button mouse event into SDL's queue, as X would deliver it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace engine::gfxtest {

inline void pushMouse(Uint32 type, std::uint32_t window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace engine::gfxtest
