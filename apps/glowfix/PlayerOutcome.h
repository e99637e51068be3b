#pragma once
// What one simulated player's run left behind: the stars and money of each
// day from its run summary, and from its analytics events the adverts by
// placement per day, the clinic's purchases and the days its floors opened.
// A day runs from one "game_start" event to the next.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace glowfix {

struct PlayerOutcome {
    std::vector<int> stars;                           // per day played
    std::vector<long> money;                          // held at the end of each day
    std::vector<std::map<std::string, int>> adverts;  // per day: placement -> count
    int clinicUpgrades = 0;
    int floorsOpened = 0;
    int skinsGot = 0;
    std::map<int, int> floorOpenDay;  // floor index -> day it opened (1-based)
    int analyticsEvents = 0;

    // Reads summary.txt and analytics.jsonl of a player's folder. Returns an error text.
    std::string read(const std::filesystem::path& folder);

  private:
    std::string readSummary(const std::filesystem::path& file);
    std::string readAnalytics(const std::filesystem::path& file);
};

}  // namespace glowfix
