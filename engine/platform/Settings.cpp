/*
 * Holds settings as text in one process-wide map and converts them to numbers or booleans on each
 * read, so a malformed value shows up as the caller's fallback. A second set records which keys
 * are secret; it is consulted only when values are listed by masked(), while get() returns secrets
 * in full. Neither container is locked.
 */
#include "engine/platform/Settings.h"

#include <charconv>
#include <set>

namespace engine {
namespace {
std::map<std::string, std::string, std::less<>>& values() {
    static std::map<std::string, std::string, std::less<>> v;
    return v;
}
std::set<std::string, std::less<>>& secrets() {
    static std::set<std::string, std::less<>> s;
    return s;
}
}  // namespace

void Settings::set(std::string key, std::string value) { values()[std::move(key)] = std::move(value); }

// An existing value wins, but the secret mark is applied either way. The mark comes first because
// the key is moved from on the next step.
void Settings::setDefault(std::string key, std::string value, bool secret) {
    if (secret) secrets().insert(key);
    values().try_emplace(std::move(key), std::move(value));
}

void Settings::markSecret(std::string key) { secrets().insert(std::move(key)); }

bool Settings::has(std::string_view key) { return values().find(key) != values().end(); }

std::string Settings::get(std::string_view key, std::string_view fallback) {
    auto it = values().find(key);
    return it == values().end() ? std::string(fallback) : it->second;
}

// The whole text must be a number in int range: "12" gives 12, while "12ms", " 12" and "+12" give
// the fallback.
int Settings::getInt(std::string_view key, int fallback) {
    std::string v = get(key);
    int out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && p == v.data() + v.size() && !v.empty() ? out : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) {
    std::string v = get(key);
    if (v.empty()) return fallback;
    try {
        std::size_t used = 0;
        float f = std::stof(v, &used);
        // stof stops at the first character it cannot use, so "1.5s" has 3 of 4 characters used
        // and falls back.
        return used == v.size() ? f : fallback;
    } catch (...) {
        return fallback;
    }
}

bool Settings::getBool(std::string_view key, bool fallback) {
    std::string v = get(key);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

bool Settings::isSecret(std::string_view key) { return secrets().find(key) != secrets().end(); }

std::map<std::string, std::string> Settings::masked() {
    std::map<std::string, std::string> out;
    // An empty secret stays empty, which shows that it is not set.
    for (auto& [k, v] : values()) out[k] = isSecret(k) && !v.empty() ? "***" : v;
    return out;
}

void Settings::reset() {
    values().clear();
    secrets().clear();
}

}  // namespace engine
