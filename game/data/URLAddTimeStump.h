#pragma once
// Cache breaker for the package address: "t=" and the local date and time as
// yyyyMMddHHmmss, after "&" when the address already has a query, else "?".
#include <ctime>
#include <string>
#include <string_view>

namespace game {

class URLAddTimeStump {
  public:
    [[nodiscard]] static std::string urlAddTimeStump(std::string_view str);
    // The same for a given local time (what the device clock said).
    [[nodiscard]] static std::string urlAddTimeStump(std::string_view str, const std::tm& local);
};

}  // namespace game
