#pragma once
// The device's native shared preferences as far as a consent-management flow
// uses them: the flow stores its consent string ("IABTCF_TCString") there and
// the consent package reads it back. On this machine the string comes from the
// setting "consent.tc_string", or else from the file named by the setting
// "consent.tc_string_file"; a simulated consent flow stores into the same place.
#include <optional>
#include <string>
#include <string_view>

namespace services {

class ConsentString {
  public:
    static constexpr std::string_view kTcStringKey = "IABTCF_TCString";
    static constexpr std::string_view kValueSetting = "consent.tc_string";
    static constexpr std::string_view kFileSetting = "consent.tc_string_file";

    // The outcome of a native read: a value, or the reason it could not be read.
    struct Read {
        std::optional<std::string> value;
        std::string error;
        [[nodiscard]] bool ok() const { return value.has_value(); }
    };

    // The string stored under key, or defValue when nothing is stored. A file
    // that is named but cannot be read is a failure, not an absent value.
    [[nodiscard]] static Read GetString(std::string_view key, std::string_view defValue);
    // What a consent flow does when the player answers it. With a file setting the
    // string is written there; otherwise it lives in the setting.
    static bool SetString(std::string_view key, std::string_view value);
};

}  // namespace services
