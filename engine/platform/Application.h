#pragma once
// The running app as the game sees it: frame rate, quitting, focus and opening
// a web address. Quit() only raises a flag: the program's loop ends the run.
//
// Settings: "app.url_opener" names the system opener (default "xdg-open");
// "none" or an empty value, "app.headless" true, or no desktop session
// ($DISPLAY / $WAYLAND_DISPLAY unset) means addresses are only recorded.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
  public:
    static inline int targetFrameRate = -1;  // -1: the platform's default
    static inline bool isFocused = true;
    static inline bool runInBackground = false;

    // Asks the program to end after this frame; emits Trace "quit".
    static void Quit();
    [[nodiscard]] static bool quitRequested();

    // Opens an http:// or https:// address with the system opener (or records
    // it, see above). Anything else is refused with one log line. Returns
    // whether the address was accepted.
    static bool OpenURL(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& openedUrls();
    [[nodiscard]] static bool isOpenableUrl(std::string_view url);

    [[nodiscard]] static std::string version();

    // Back to a fresh start (tests, a new run in the same process).
    static void reset();
};

}  // namespace engine
