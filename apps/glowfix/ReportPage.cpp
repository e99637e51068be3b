/*
 * Condenses the outcomes of many simulated players into tables and charts and joins them into one
 * page. html calls one builder per section; each goes over players_ afresh and shares nothing with
 * the others but the outcomes, facts_ and the day count from daysPlayed. Runs can differ in
 * length, so the daily figures are taken over the players who have an entry for that day, not over
 * all of them.
 */
#include "apps/glowfix/ReportPage.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>

#include "apps/glowfix/SvgChart.h"

namespace glowfix {
namespace {

// Replaces character by character from the source, so an ampersand it adds is not escaped again.
// Quotes stay as they are: the result fits element text, not attribute values.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string fixed(double v, int digits = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// The q-quantile (0..1) of the values, nearest rank.
double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cut rounds to the nearest position. For 20 values, q = 0.1 gives 0.1 *
    // 19 + 0.5 = 2.4, so index 2, the third smallest; q = 0.9 gives 17.6, so index 17.
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double mean(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    // The 0.0 start value makes the sum a double; a plain 0 would cut each partial sum to an int.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// heading and text are escaped, but body is inserted as it stands, so it must already be finished
// markup.
std::string section(const std::string& heading, const std::string& text, const std::string& body) {
    return "<section>\n<h2>" + escape(heading) + "</h2>\n<p>" + escape(text) + "</p>\n" + body +
           "</section>\n";
}

}  // namespace

ReportPage::ReportPage(ReportFacts facts, std::vector<PlayerOutcome> players)
    : facts_(std::move(facts)), players_(std::move(players)) {}

int ReportPage::daysPlayed() const {
    std::size_t days = 0;
    // The longest run sets the length of the daily charts. With runs of 10, 10 and 4 days, it
    // returns 10, and days 5 to 10 rest on two players.
    for (const PlayerOutcome& p : players_) days = std::max(days, p.stars.size());
    return static_cast<int>(days);
}

std::string ReportPage::starsChart() const {
    std::vector<double> average, worst;
    for (int d = 0; d < daysPlayed(); ++d) {
        std::vector<double> stars;
        // A player whose run ended earlier is left out rather than counted as zero stars, which
        // would pull down the later days.
        for (const PlayerOutcome& p : players_)
            if (static_cast<std::size_t>(d) < p.stars.size()) stars.push_back(p.stars[d]);
        average.push_back(mean(stars));
        worst.push_back(quantile(stars, 0.1));
    }
    SvgChart chart("stars", "Stars per day", "day");
    chart.addSeries("mean stars", average);
    chart.addSeries("10th percentile", worst);
    return chart.lines();
}

std::string ReportPage::moneyChart() const {
    std::vector<double> average, low, high;
    for (int d = 0; d < daysPlayed(); ++d) {
        std::vector<double> money;
        // Tests the length of money itself, as the day count comes from stars and the two lists
        // need not match. A day with no entry at all plots as 0.
        for (const PlayerOutcome& p : players_)
            if (static_cast<std::size_t>(d) < p.money.size())
                money.push_back(static_cast<double>(p.money[d]));
        average.push_back(mean(money));
        low.push_back(quantile(money, 0.1));
        high.push_back(quantile(money, 0.9));
    }
    SvgChart chart("money", "Money held at the end of each day", "day");
    chart.addSeries("mean money", average);
    chart.addSeries("10th percentile", low);
    chart.addSeries("90th percentile", high);
    return chart.lines();
}

std::string ReportPage::spendingChart() const {
    double upgrades = 0, floors = 0, skins = 0;
    for (const PlayerOutcome& p : players_) {
        upgrades += p.clinicUpgrades;
        floors += p.floorsOpened;
        skins += p.skinsGot;
    }
    // At least 1, so a report without players shows zeros instead of dividing by zero. Otherwise
    // 30 skins among 20 players give 1.5.
    const double n = std::max<double>(1.0, static_cast<double>(players_.size()));
    SvgChart chart("spending", "Purchases per player, by place", "");
    // These values pair up by position with the labels passed to bars below, so both lists must
    // keep the same order.
    chart.addSeries("per player", {skins / n, upgrades / n, floors / n});
    return chart.bars({"shop or reward: skins", "clinic: upgrades", "clinic: floors"});
}

std::string ReportPage::advertsChart() const {
    // Placements are gathered over all players and days first, so each gets one full-length
    // series, with zeros on days it was not shown. The set also keeps the series in alphabetical
    // order.
    std::set<std::string> placements;
    for (const PlayerOutcome& p : players_)
        for (const auto& day : p.adverts)
            for (const auto& [placement, count] : day) placements.insert(placement);
    SvgChart chart("adverts", "Adverts shown per player per day, by placement", "day");
    for (const std::string& placement : placements) {
        std::vector<double> perDay;
        for (int d = 0; d < daysPlayed(); ++d) {
            double shown = 0, players = 0;
            for (const PlayerOutcome& p : players_) {
                // The stars list decides who played this day. Someone who played but saw no advert
                // here still counts in the divisor: 2, 0 and 4 shown among three players make 2.0.
                if (static_cast<std::size_t>(d) >= p.stars.size()) continue;
                ++players;
                if (static_cast<std::size_t>(d) < p.adverts.size()) {
                    auto it = p.adverts[d].find(placement);
                    if (it != p.adverts[d].end()) shown += it->second;
                }
            }
            perDay.push_back(players > 0 ? shown / players : 0.0);
        }
        chart.addSeries(placement, perDay);
    }
    return chart.lines();
}

std::string ReportPage::stallChart() const {
    std::vector<double> share;
    for (int d = 0; d < daysPlayed(); ++d) {
        double stalled = 0, players = 0;
        for (const PlayerOutcome& p : players_) {
            if (static_cast<std::size_t>(d) >= p.money.size()) continue;
            ++players;
            // Strictly below: money equal to the cheapest price still buys something. With a price
            // of 500 and players holding 499, 500, 900 and 100, two of four are stalled, a share
            // of 0.5.
            if (p.money[d] < facts_.cheapestShopPrice) ++stalled;
        }
        share.push_back(players > 0 ? stalled / players : 0.0);
    }
    SvgChart chart("stall", "Share of players who could buy nothing in the shop", "day");
    chart.addSeries("share stalled", share);
    return chart.lines();
}

std::string ReportPage::clinicChart() const {
    // Keyed by floor number, so the bars come out in ascending order, and a floor nobody opened
    // has no bar.
    std::map<int, std::vector<double>> days;
    for (const PlayerOutcome& p : players_)
        for (const auto& [floor, day] : p.floorOpenDay) days[floor].push_back(day);
    SvgChart chart("clinic", "Clinic floors: the day each one opened", "floor");
    std::vector<std::string> floors;
    std::vector<double> meanDay, share;
    for (const auto& [floor, opened] : days) {
        floors.push_back("floor " + std::to_string(floor));
        meanDay.push_back(mean(opened));
        // The mean day covers only those who opened the floor, while this share is over all
        // players. Among 20 players, openings on days 3, 4, 4, 5 and 9 give a mean of 5 and a
        // share of 0.25.
        share.push_back(static_cast<double>(opened.size()) /
                        std::max<double>(1.0, static_cast<double>(players_.size())));
    }
    chart.addSeries("mean day opened", meanDay);
    chart.addSeries("share of players", share);
    const std::string none =
        floors.empty() ? "<p class=\"none\">No \"floor_open\" event in these runs.</p>\n" : "";
    return none + chart.bars(floors);
}

std::string ReportPage::summaryTable() const {
    std::vector<double> stars, money;
    for (const PlayerOutcome& p : players_) {
        // Stars are pooled by day, so longer runs weigh more: ten days of 3 stars and two days of
        // 1 star average 32 / 12 = 2.67, not 2. Money takes just the last day of each player.
        for (int s : p.stars) stars.push_back(s);
        if (!p.money.empty()) money.push_back(static_cast<double>(p.money.back()));
    }
    std::string rows;
    // Keys and values are both escaped here, so callers pass plain text.
    auto row = [&rows](const std::string& key, const std::string& value) {
        rows += "<tr><th>" + escape(key) + "</th><td>" + escape(value) + "</td></tr>\n";
    };
    // Outcomes received against players asked for; the failure rows at the end of the table can
    // explain a gap.
    row("players", std::to_string(players_.size()) + " of " + std::to_string(facts_.players));
    row("days asked", std::to_string(facts_.days));
    row("sheet", facts_.sheet);
    row("skill mix", facts_.skill);
    row("package", facts_.package);
    row("mean stars a day", fixed(mean(stars), 2));
    row("mean money at the end", fixed(mean(money), 0));
    row("cheapest shop item", std::to_string(facts_.cheapestShopPrice));
    row("wall time", fixed(facts_.seconds, 1) + " s");
    for (const std::string& failure : facts_.failures) row("failed", failure);
    return "<table class=\"facts\">\n" + rows + "</table>\n";
}

std::string ReportPage::html() const {
    // The table and charts are appended as markup; only the headings and texts given to section
    // get escaped.
    std::string body = "<h1>Glowfix: a simulated player population</h1>\n" + summaryTable();
    body +=
        section("Stars", "From each player's run summary: no analytics event carries the stars.",
                starsChart());
    body += section("Money",
                    "From each player's run summary (the store after each day's result); no "
                    "analytics event carries money.",
                    moneyChart());
    body += section("Where money goes",
                    "Counted from the \"get_skin\", \"upgrade\" and \"floor_open\" events. "
                    "\"get_skin\" does not say whether a skin was bought or won.",
                    spendingChart());
    body += section("Adverts",
                    "From \"watch_ad\" and \"watch_interstitial\" events; a day runs from one "
                    "\"game_start\" to the next.",
                    advertsChart());
    body += section("Stalls", "A day whose closing money is below the cheapest shop item.",
                    stallChart());
    body += section("Clinic", "From \"floor_open\" events: the day on which each floor opened.",
                    clinicChart());
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>Glowfix population report</title>\n<style>\n"
           "body{font-family:sans-serif;margin:24px;max-width:720px;color:#222}"
           "table.facts th{text-align:left;padding-right:16px}svg.chart{display:block;"
           "border:1px solid #ddd;margin:8px 0}\n</style>\n</head>\n<body>\n" +
           body + "</body>\n</html>\n";
}

}  // namespace glowfix
