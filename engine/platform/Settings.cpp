/*
 * Keeps settings as text in one process-wide map and converts them to numbers or booleans at each
 * read. A read tries the map first, then the defined table's default, then the caller's fallback;
 * the typed getters go through get() and apply their own fallback when the text does not parse
 * whole. The table also drives value checks, secrecy and spelling suggestions. The shared state
 * has no lock, so calls must not overlap across threads.
 */
#include "engine/platform/Settings.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Built on first use, so static initialisers elsewhere can already call set(). std::less<> lets
// find() take a string_view without making a string.
std::map<std::string, std::string, std::less<>>& values() {
    static std::map<std::string, std::string, std::less<>> v;
    return v;
}
std::set<std::string, std::less<>>& secrets() {
    static std::set<std::string, std::less<>> s;
    return s;
}
std::span<const SettingSpec>& definedTable() {
    static std::span<const SettingSpec> t;
    return t;
}
// Keys read that the table lacks, each reported once.
std::set<std::string, std::less<>>& reportedUnknown() {
    static std::set<std::string, std::less<>> r;
    return r;
}

// Levenshtein distance held in one row: before pass i, row[j] is the cost of turning the first i -
// 1 letters of a into the first j of b. diagonal saves the previous pass's value for j - 1, which
// the loop has already overwritten. "cat" to "cart" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The part after the last dot weighs most, and a key that starts with the
// same word comes first: "remote.file" is nearest "remote_config.file".
std::size_t distance(std::string_view wanted, std::string_view known) {
    auto leaf = [](std::string_view k) {
        const std::size_t dot = k.rfind('.');
        return dot == std::string_view::npos ? k : k.substr(dot + 1);
    };
    const std::string_view word = wanted.substr(0, wanted.find_first_of("._"));
    // For the pair above, the whole keys differ by 7 inserted letters and the leaves by 0, so the
    // score is 7; the shared word "remote" cuts it to 7 / 4 = 1.
    const std::size_t score =
        editDistance(wanted, known) + 2 * editDistance(leaf(wanted), leaf(known));
    const bool sameWord = !word.empty() && known.substr(0, word.size()) == word;
    return sameWord ? score / 4 : score;
}

void reportIfUnknown(std::string_view key) {
    // Without a table no key can be called unknown, so nothing is logged.
    if (definedTable().empty() || Settings::spec(key)) return;
    if (!reportedUnknown().emplace(key).second) return;
    Debug::LogError("### setting '" + std::string(key) + "' is read but not in the settings table");
}
}  // namespace

void Settings::set(std::string key, std::string value) {
    values()[std::move(key)] = std::move(value);
}

void Settings::setDefault(std::string key, std::string value, bool secret) {
    // Must come before the key is moved away below. The key becomes secret even when its value was
    // set earlier.
    if (secret) secrets().insert(key);
    // try_emplace keeps a value already present, so defaults may be applied after set() without
    // overwriting it.
    values().try_emplace(std::move(key), std::move(value));
}

void Settings::markSecret(std::string key) {
    secrets().insert(std::move(key));
}

bool Settings::has(std::string_view key) {
    return values().find(key) != values().end();
}

std::string Settings::get(std::string_view key, std::string_view fallback) {
    auto it = values().find(key);
    if (it != values().end()) return it->second;
    reportIfUnknown(key);
    // The row's default wins over the caller's fallback, which counts only for a key without a
    // row.
    if (const SettingSpec* row = spec(key)) return std::string(row->defaultValue);
    return std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) {
    // Read without the fallback, so an absent key with no row arrives as "" and fails the test
    // below. Trailing text and int overflow also give the fallback.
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
        return used == v.size() ? f : fallback;
    } catch (...) {
        return fallback;
    }
}

bool Settings::getBool(std::string_view key, bool fallback) {
    std::string v = get(key);
    // Matching is exact, so "True" or "YES" gives the fallback.
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

bool Settings::isSecret(std::string_view key) {
    const SettingSpec* row = spec(key);
    return (row && row->secret) || secrets().find(key) != secrets().end();
}

std::map<std::string, std::string> Settings::masked() {
    std::map<std::string, std::string> out;
    // Rows go first so that settings never set show their defaults; stored values then replace
    // them and add keys the table lacks. An empty secret stays empty, which shows that it has no
    // value.
    for (const SettingSpec& row : table()) out[std::string(row.key)] = get(row.key);
    for (auto& [k, v] : values()) out[k] = v;
    for (auto& [k, v] : out)
        if (isSecret(k) && !v.empty()) v = "***";
    return out;
}

void Settings::defineTable(std::span<const SettingSpec> table) {
    definedTable() = table;
}

std::span<const SettingSpec> Settings::table() {
    return definedTable();
}

const SettingSpec* Settings::spec(std::string_view key) {
    // The returned pointer leads into the table's own array, so it is valid only as long as that
    // array.
    for (const SettingSpec& row : definedTable())
        if (row.key == key) return &row;
    return nullptr;
}

std::string Settings::check(std::string_view key, std::string_view value) {
    const SettingSpec* row = spec(key);
    if (!row) {
        std::string message = "unknown setting '" + std::string(key) + "'";
        const std::vector<std::string> near = nearestKeys(key);
        for (std::size_t i = 0; i < near.size(); ++i)
            message += (i == 0 ? "; nearest known: " : ", ") + near[i];
        return message;
    }
    if (!row->accepts(value))
        return "setting '" + std::string(key) + "' takes a " +
               std::string(SettingSpec::typeName(row->type)) + ", got '" + std::string(value) + "'";
    return {};
}

std::vector<std::string> Settings::nearestKeys(std::string_view key, std::size_t count) {
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const SettingSpec& row : definedTable())
        ranked.emplace_back(distance(key, row.key), std::string(row.key));
    // A stable sort keeps table order among equal scores, so suggestions come out the same each
    // time.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) out.push_back(ranked[i].second);
    return out;
}

void Settings::reset() {
    values().clear();
    secrets().clear();
    // Cleared too, so an unknown key is logged again after a reset.
    reportedUnknown().clear();
}

}  // namespace engine
