/*
 * Cuts the query text out of a link, such as the launch link held in the settings.
 */
#include "engine/platform/LaunchParameters.h"

#include "engine/platform/Settings.h"

namespace engine {

std::string LaunchParameters::GetUrlParameter() {
    return QueryOf(Settings::get(kUrlSetting));
}

std::string LaunchParameters::QueryOf(std::string_view url) {
    const std::size_t fragment = url.find('#');
    if (fragment != std::string_view::npos) url = url.substr(0, fragment);
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return {};
    return std::string(url.substr(query + 1));
}

}  // namespace engine
