/*
 * Adds a time stamp to an address: one overload reads the clock, the other formats the given time
 * and appends it.
 */
#include "game/data/URLAddTimeStump.h"

#include <array>

namespace game {

std::string URLAddTimeStump::urlAddTimeStump(std::string_view str) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return urlAddTimeStump(str, local);
}

std::string URLAddTimeStump::urlAddTimeStump(std::string_view str, const std::tm& local) {
    std::array<char, 32> stamp{};
    std::size_t n = std::strftime(stamp.data(), stamp.size(), "%Y%m%d%H%M%S", &local);
    std::string url(str);
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += "t=";
    // Appends just the n characters strftime wrote, not the array's zero padding.
    url.append(stamp.data(), n);
    return url;
}

}  // namespace game
