// Feeds arbitrary bytes as the link the app was opened with: its query is read
// and an "optout" in it is applied to the stored consent decision.
#include "engine/platform/LaunchParameters.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "fuzz/FuzzTarget.h"
#include "launcher/Basic/UrlParameterHandler/UrlParameterHandler.h"

GLOWFIX_FUZZ_TARGET(launch_url) {
    const std::string url(fuzz::textOf(bytes, size));
    engine::Settings::reset();
    engine::Settings::set(std::string(engine::LaunchParameters::kUrlSetting), url);
    if (!engine::PlayerPrefs::isOpen()) engine::PlayerPrefs::open("");
    engine::PlayerPrefs::DeleteAll();
    (void)KV::PTT::UrlParameterHandler::ParseParameters(url);
    KV::PTT::UrlParameterHandler handler;
    handler.CheckUrlParameter();
    return 0;
}
