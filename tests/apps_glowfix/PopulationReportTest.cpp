// The population report as a designer reads it: one page whose charts carry
// the series the players' runs produced, and which moves when a sheet pays less.
#include <gtest/gtest.h>
// stb_image is compiled into this test program once, by RendererComparisonTest.cpp.
#include <stb_image.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <numeric>
#include <regex>
#include <vector>

#include "ProgramRunner.h"

namespace {

using programtest::Outcome;
using programtest::readText;
using programtest::runProgram;

// chart id -> series name -> values, as drawn in the page's SVG.
using Charts = std::map<std::string, std::map<std::string, std::vector<double>>>;

// Finds each chart's svg element first and then the series inside it, so equal series names in
// different charts stay apart. data-series="mean stars" data-values="3,5.5" becomes the entry
// "mean stars" with {3, 5.5}.
Charts chartsOf(const std::string& html) {
    Charts charts;
    // [\s\S] also matches line breaks, which a dot would not, and the lazy *? stops at the first
    // closing tag instead of swallowing the charts after it.
    const std::regex svg(R"re(<svg[^>]*data-chart="([^"]+)"[^>]*>([\s\S]*?)</svg>)re");
    const std::regex series(R"re(data-series="([^"]*)" data-values="([^"]*)")re");
    for (std::sregex_iterator it(html.begin(), html.end(), svg), end; it != end; ++it) {
        // Creates the entry even when the chart has no series, so a count of the id tells whether
        // the chart is on the page, not whether it has data.
        auto& chart = charts[(*it)[1]];
        // The inner iterator points into this string, so it must be a named copy that outlives the
        // loop and not a temporary.
        const std::string body = (*it)[2];
        for (std::sregex_iterator s(body.begin(), body.end(), series); s != end; ++s) {
            std::vector<double> values;
            std::istringstream list((*s)[2]);
            for (std::string v; std::getline(list, v, ',');) values.push_back(std::stod(v));
            chart[(*s)[1]] = values;
        }
    }
    return charts;
}

class PopulationReport : public ::testing::Test {
  protected:
    // Player count, days and seed are fixed here, so two reports in one test differ only by their
    // flags. The slash binds before the plus and yields a string, so "out" becomes a path inside
    // the temporary folder.
    Outcome report(const std::string& out, const std::string& flags) {
        return runProgram("report --players 4 --days 2 --jobs 4 --seed 5 --out " + dir_ / out +
                          " " + flags);
    }
    programtest::TempDir dir_;
};

TEST_F(PopulationReport, ThePageHasEveryChartWithTheSeriesThePlayersMade) {
    Outcome run = report("r", "");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string html = readText(dir_ / "r/index.html");
    EXPECT_EQ(html.find("<script"), std::string::npos) << "the page must not run scripts";
    EXPECT_EQ(std::regex_search(html, std::regex(R"((src|href)=")")), false)
        << "the page must not fetch anything";
    Charts charts = chartsOf(html);
    for (const char* id : {"stars", "money", "spending", "adverts", "stall", "clinic"})
        EXPECT_TRUE(charts.count(id)) << id;
    // Indexing a missing chart or series creates an empty one, so absence shows up as size 0.
    // ASSERT is needed because the loop below indexes these lists by day.
    ASSERT_EQ(charts["stars"]["mean stars"].size(), 2u);
    ASSERT_EQ(charts["money"]["mean money"].size(), 2u);
    EXPECT_FALSE(charts["adverts"].empty()) << "players who watch adverts were shown some";
    EXPECT_TRUE(charts["stall"].count("share stalled"));

    // The page's means are the means of what each player's run reported.
    for (int day = 0; day < 2; ++day) {
        double stars = 0, money = 0;
        for (int p = 1; p <= 4; ++p) {
            const std::string summary =
                readText(dir_ / ("r/players/p00" + std::to_string(p) + "/summary.txt"));
            // The numbers are read until one fails to parse; a missing label gives an empty text
            // and so an empty list.
            std::istringstream s(programtest::after(summary, "stars per day: "));
            std::istringstream m(programtest::after(summary, "money per day: "));
            std::vector<double> st{std::istream_iterator<double>(s), {}};
            std::vector<double> mo{std::istream_iterator<double>(m), {}};
            ASSERT_EQ(st.size(), 2u) << summary;
            stars += st[day];
            money += mo[day];
        }
        // The page may round its figures. For money the margin is 0.5 plus a thousandth of the
        // mean: with a mean of 1000 it is 1.5.
        EXPECT_NEAR(charts["stars"]["mean stars"][day], stars / 4, 0.01);
        EXPECT_NEAR(charts["money"]["mean money"][day], money / 4, 0.5 + money / 4 * 1e-3);
    }
}

TEST_F(PopulationReport, ASheetThatPaysHalfMovesTheMoneyChartDown) {
    // Halves one column of a copied sheet. The bundled sheets stay untouched, and the lines keep
    // their number of cells.
    programtest::copySheets(dir_.path() / "half", "dataPac_DaysA.csv", [](const std::string& line) {
        // Starts with one empty cell so that back() is valid from the first character; "a,,b"
        // splits into "a", "" and "b".
        std::vector<std::string> cells(1);
        for (char c : line) {
            if (c == ',')
                cells.emplace_back();
            else
                cells.back().push_back(c);
        }
        // Counted from 0, so this is the 23rd cell.
        constexpr std::size_t kMoney = 22;
        // Heading lines, short lines and empty cells fail this test and stay as they are. The
        // division drops the fraction: 101 becomes 50.
        if (cells.size() > kMoney && !cells[kMoney].empty() && std::isdigit(cells[kMoney][0]))
            cells[kMoney] = std::to_string(std::stol(cells[kMoney]) / 2);
        std::string out;
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
        return out;
    });
    // Both reports get the same skill mix, so the sheet is the only difference between them.
    const std::string skill = "--skill win=1,ads=0";
    ASSERT_EQ(report("full", skill).exitCode, 0);
    Outcome half = report("half", skill + " --sheets " + dir_ / "half");
    ASSERT_EQ(half.exitCode, 0) << half.output;
    auto full = chartsOf(readText(dir_ / "full/index.html"))["money"]["mean money"];
    auto halved = chartsOf(readText(dir_ / "half/index.html"))["money"]["mean money"];
    ASSERT_EQ(full.size(), 2u);
    ASSERT_EQ(halved.size(), 2u);
    for (std::size_t d = 0; d < full.size(); ++d) {
        // An exact half would be 0.5; the two bounds leave a margin on either side. A full mean of
        // 1000 must come down to between 400 and 600.
        EXPECT_LT(halved[d], full[d] * 0.6) << "day " << d + 1;
        EXPECT_GT(halved[d], full[d] * 0.4) << "day " << d + 1;
    }
}

TEST_F(PopulationReport, ABadSkillMixIsNamed) {
    for (const char* mix : {"win=2", "ads=0.2-0.4", "speed=3", "win"}) {
        // The mix must come back word for word in the message, so the reader sees which text was
        // refused.
        Outcome run = report("bad", std::string("--skill ") + mix);
        EXPECT_EQ(run.exitCode, 2) << mix;
        EXPECT_NE(run.output.find(mix), std::string::npos) << run.output;
    }
}

// Players drawn to stay under a second in the clinic still play their days.
TEST_F(PopulationReport, APlayerWhoOnlyGlancesIntoTheClinicStillPlays) {
    Outcome run = report("glance", "--skill clinic=0-0.9");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("players: 4 of 4"), std::string::npos) << run.output;
}

// Chromium draws the page headless; the charts must show their series' colours.
TEST_F(PopulationReport, ThePageDrawsInAHeadlessBrowser) {
    const char* browsers[] = {"/usr/bin/chromium", "/usr/bin/chromium-browser"};
    std::string browser;
    // There is no break, so the later path wins if both exist.
    for (const char* b : browsers)
        if (std::filesystem::exists(b)) browser = b;
    if (browser.empty()) GTEST_SKIP() << "chromium is not installed; the page is not drawn";
    ASSERT_EQ(report("r", "").exitCode, 0);
    const std::string shot = dir_ / "page.png";
    // Chromium will not start as root with its sandbox on, hence --no-sandbox. The profile lies in
    // the temporary folder, so the user's own is not touched and nothing is left behind.
    const std::string command = browser +
                                " --headless --no-sandbox --disable-gpu --hide-scrollbars "
                                "--user-data-dir=" +
                                dir_ / "profile" + " --window-size=800,2600 --screenshot=" + shot +
                                " file://" + dir_ / "r/index.html" + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int w = 0, h = 0, n = 0;
    // The last argument forces three channels, so a pixel takes three bytes below even if the
    // picture has an alpha channel; n receives the file's own channel count.
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    long blue = 0, ink = 0;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
        const unsigned char* p = pixels + i * 3;
        // The colour is 51, 102, 204. The limits are below 80, between 80 and 128, and above 176,
        // which leaves room for slightly blended edges.
        if (p[0] < 0x50 && p[1] > 0x50 && p[1] < 0x80 && p[2] > 0xb0) ++blue;  // #3366cc
        if (p[0] < 0xe0 || p[1] < 0xe0 || p[2] < 0xe0) ++ink;
    }
    stbi_image_free(pixels);
    EXPECT_GT(blue, 500) << "the first series of the charts did not draw";
    // At 800 by 2600 there are 2,080,000 pixels, so more than 20,800 must be darker than
    // near-white.
    EXPECT_GT(ink, static_cast<long>(w) * h / 100) << "the page is blank";
}

}  // namespace
