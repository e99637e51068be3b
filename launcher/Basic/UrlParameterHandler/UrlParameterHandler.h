#pragma once
// Applies an "optout" parameter of the link that opened the app to the stored
// consent decision. It survives scene loads and checks again whenever the app
// comes back from the background (a link may have brought it back).
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace KV::PTT {

class UrlParameterHandler : public engine::Component {
  public:
    static constexpr std::string_view OptoutKey = "optout";

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void CheckUrlParameter();

    // The pieces "key=value" of a parameter string split at "&"; a piece that
    // does not split at "=" into exactly two parts is skipped; a later key wins.
    [[nodiscard]] static std::map<std::string, std::string> ParseParameters(
        std::string_view parameters);

  private:
    [[nodiscard]] static std::string GetUrlParameter();
};

}  // namespace KV::PTT
