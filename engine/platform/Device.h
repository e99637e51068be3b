#pragma once
// What the game may ask about the device: system language, internet
// reachability, model, operating system and app version. Every answer comes
// from a setting so the program's flags and tests decide it:
//   "device.language"     language code ("ja", "en", "ja_JP.UTF-8"); unset:
//   $LC_ALL/$LC_MESSAGES/$LANG "net.offline"         true: the internet is not reachable
//   (--offline) "device.reachability" "none", "carrier" or "lan" (default "lan") "device.model"
//   model name (default "Linux PC") "device.os"           operating system description (default
//   from uname, "Linux 6.1.0 x86_64") "app.version"         the app's version (default
//   GLOWFIX_VERSION)
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Chinese,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Unknown,
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class Device {
  public:
    [[nodiscard]] static SystemLanguage systemLanguage();
    // The two-letter language code in lower case ("ja"), "" when unknown.
    [[nodiscard]] static std::string languageCode();
    [[nodiscard]] static NetworkReachability internetReachability();
    [[nodiscard]] static std::string deviceModel();
    [[nodiscard]] static std::string operatingSystem();
    [[nodiscard]] static std::string appVersion();

    static void setLanguage(std::string code);
    static void setOffline(bool offline);
    static void setReachability(NetworkReachability reachability);
    static void setDeviceModel(std::string model);
    static void setOperatingSystem(std::string description);
    static void setAppVersion(std::string version);

    [[nodiscard]] static SystemLanguage languageFromCode(std::string_view code);
};

}  // namespace engine
