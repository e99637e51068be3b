#pragma once
// The link that opened the app, as the platform hands it over. On this machine
// the link is the setting "launch.url" (the program's --launch-url flag).
#include <string>
#include <string_view>

namespace engine {

class LaunchParameters {
  public:
    static constexpr std::string_view kUrlSetting = "launch.url";

    // The parameter string of the launch link: the query part, as written (no
    // decoding), without the fragment; empty when there is no link or no query.
    [[nodiscard]] static std::string GetUrlParameter();
    [[nodiscard]] static std::string QueryOf(std::string_view url);
};

}  // namespace engine
