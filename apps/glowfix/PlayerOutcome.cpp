/*
 * Fills a PlayerOutcome from the summary and then the analytics events, stopping at the first
 * error. Events are taken in file order, and the size of adverts serves as the number of the
 * current day. Apart from adverts nothing is cleared first, so read() is meant for a fresh object.
 */
#include "apps/glowfix/PlayerOutcome.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace glowfix {
namespace {

// The numbers after `label` on the summary line that starts with it.
template <typename T>
bool numbersAfter(const std::string& line, const std::string& label, std::vector<T>& out) {
    // With position 0, rfind matches only at the very start of the line.
    if (line.rfind(label, 0) != 0) return false;
    std::istringstream rest(line.substr(label.size()));
    // Stops at the first text that is not a T. A label with no numbers after it still counts as
    // found.
    for (T value; rest >> value;) out.push_back(value);
    return true;
}

// The advert placement an event names: its one integer parameter other than dl_version.
std::string placementOf(const nlohmann::json& event) {
    const std::string name = event.value("event", "");
    const std::string kind = name == "watch_ad" ? "rewarded " : "interstitial ";
    const nlohmann::json params = event.value("params", nlohmann::json::object());
    // Keys come in sorted order and the first one other than dl_version wins. A watch_ad with
    // dl_version and bonus gives "rewarded bonus"; with dl_version alone it gives "rewarded ?".
    for (const auto& [key, value] : params.items())
        if (key != "dl_version") return kind + key;
    return kind + "?";
}

}  // namespace

std::string PlayerOutcome::read(const std::filesystem::path& folder) {
    if (std::string e = readSummary(folder / "summary.txt"); !e.empty()) return e;
    return readAnalytics(folder / "analytics.jsonl");
}

std::string PlayerOutcome::readSummary(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "no run summary in " + file.string();
    bool sawStars = false, sawMoney = false;
    for (std::string line; std::getline(in, line);) {
        // The call stands left of || so that it runs on every line, even after the label has been
        // seen.
        sawStars = numbersAfter(line, "stars per day:", stars) || sawStars;
        sawMoney = numbersAfter(line, "money per day:", money) || sawMoney;
    }
    if (!sawStars || !sawMoney) return "the run summary in " + file.string() + " is incomplete";
    return {};
}

std::string PlayerOutcome::readAnalytics(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return "no analytics events in " + file.string();
    // Day 1 exists from the start, so adverts.back() is valid even for an advert before the first
    // game_start.
    adverts.assign(1, {});
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object())
            return file.string() + ": line " + std::to_string(analyticsEvents + 1) + " is not JSON";
        ++analyticsEvents;
        const std::string name = event.value("event", "");
        const nlohmann::json params = event.value("params", nlohmann::json::object());
        if (name == "game_start") {
            // The first game_start opens the day that is already there; only later ones add a day,
            // so three starts make three days.
            if (started) adverts.emplace_back();
            started = true;
        } else if (name == "watch_ad" || name == "watch_interstitial") {
            ++adverts.back()[placementOf(event)];
        } else if (name == "upgrade") {
            ++clinicUpgrades;
        } else if (name == "floor_open") {
            ++floorsOpened;
            const int floor = params.value("floor_index", -1);
            // Only the first opening of a floor sets its day. An event without floor_index is
            // filed under -1.
            if (!floorOpenDay.count(floor)) floorOpenDay[floor] = static_cast<int>(adverts.size());
        } else if (name == "get_skin") {
            ++skinsGot;
        }
    }
    return {};
}

}  // namespace glowfix
