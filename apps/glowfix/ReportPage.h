#pragma once
// The player-population report as one self-contained HTML page of inline SVG
// charts: nothing is fetched when it opens, and it holds no scripts.
#include <string>
#include <vector>

#include "apps/glowfix/PlayerOutcome.h"

namespace glowfix {

struct ReportFacts {
    int players = 0;
    int days = 0;
    std::string sheet;
    std::string skill;
    std::string package;
    long cheapestShopPrice = 0;  // below this a player cannot buy anything in the shop
    double seconds = 0.0;
    std::vector<std::string> failures;  // players whose run left nothing to read
};

class ReportPage {
  public:
    ReportPage(ReportFacts facts, std::vector<PlayerOutcome> players);

    [[nodiscard]] std::string html() const;

  private:
    [[nodiscard]] std::string starsChart() const;
    [[nodiscard]] std::string moneyChart() const;
    [[nodiscard]] std::string spendingChart() const;
    [[nodiscard]] std::string advertsChart() const;
    [[nodiscard]] std::string stallChart() const;
    [[nodiscard]] std::string clinicChart() const;
    [[nodiscard]] std::string summaryTable() const;
    [[nodiscard]] int daysPlayed() const;

    ReportFacts facts_;
    std::vector<PlayerOutcome> players_;
};

}  // namespace glowfix
