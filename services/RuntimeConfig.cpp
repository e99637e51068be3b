/*
 * Wraps a JSON object and reads it by key, checking the stored type before converting. The getters
 * share find() and fall back to the caller's default.
 */
#include "services/RuntimeConfig.h"

#include <cmath>
#include <limits>

namespace services {

// Anything but an object becomes an empty object, so lookups and iteration need no further type
// check.
RuntimeConfig::RuntimeConfig(nlohmann::json values)
    : values_(values.is_object() ? std::move(values) : nlohmann::json::object()) {}

const nlohmann::json* RuntimeConfig::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

int RuntimeConfig::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* v = find(key);
    if (!v || !v->is_number()) return defaultValue;
    double d = v->get<double>();
    // Checked while still a double, because casting an out-of-range value to int is undefined: 3e9
    // gives the default.
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return defaultValue;
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return v->is_number_float() ? static_cast<int>(d) : v->get<int>();
}

float RuntimeConfig::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* v = find(key);
    if (!v || !v->is_number()) return defaultValue;
    double d = v->get<double>();
    return std::isfinite(d) ? static_cast<float>(d) : defaultValue;
}

std::string RuntimeConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

bool RuntimeConfig::GetBool(std::string_view key, bool defaultValue) const {
    const nlohmann::json* v = find(key);
    return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

// A key holding null counts as present, although the typed getters return their default for it.
bool RuntimeConfig::HasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::vector<std::string> RuntimeConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (auto it = values_.begin(); it != values_.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace services
