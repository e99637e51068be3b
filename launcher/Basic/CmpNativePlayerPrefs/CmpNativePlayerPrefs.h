#pragma once
// Reads the app's native shared preferences, where the consent-management flow
// keeps its consent string. A native failure is passed on as NativeCallError.
#include <stdexcept>
#include <string>
#include <string_view>

namespace KV::CMP {

class NativeCallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CmpNativePlayerPrefs {
  public:
    static constexpr std::string_view TcStringKey = "IABTCF_TCString";

    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defValue);
    // A consent string is stored (not blank).
    [[nodiscard]] static bool HasTCString();
};

}  // namespace KV::CMP
