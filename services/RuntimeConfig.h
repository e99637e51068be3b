#pragma once
// The values of one remote-configuration answer, read by key with a default.
// A value of another JSON type than asked for reads as the default.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class RuntimeConfig {
  public:
    RuntimeConfig() = default;
    explicit RuntimeConfig(nlohmann::json values);

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> GetKeys() const;
    [[nodiscard]] const nlohmann::json& values() const { return values_; }

  private:
    [[nodiscard]] const nlohmann::json* find(std::string_view key) const;

    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace services
