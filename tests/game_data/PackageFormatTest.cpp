// The package format: the time stamp, the guarded JSON reader, the loader's
// cell rules, the builder over the bundled sheets and the validator's faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "game/data/BundledPackage.h"
#include "game/data/DataCode.h"
#include "game/data/PackageBuilder.h"
#include "game/data/PackageJson.h"
#include "game/data/PackageLoader.h"
#include "game/data/PackageValidator.h"
#include "game/data/URLAddTimeStump.h"
#include "tests/harness/JsonCases.h"

namespace fs = std::filesystem;
using game::DataCode;
using game::PackageFault;
using game::PackageJson;
using nlohmann::ordered_json;

namespace {

// Builds the bundled package on the first call and hands the same text to later callers, so tests
// that damage a document must parse their own copy. Build faults are not looked at here; the
// BundledPackage test asserts on them.
const std::string& bundledText() {
    static const std::string text = [] {
        game::PackageBuilder::Result built = game::BundledPackage::build();
        return built.text;
    }();
    return text;
}

// Puts one fault on each line, both as a failure message and as a text the builder tests search.
// No faults give an empty string.
std::string faultsText(const std::vector<PackageFault>& faults) {
    std::string all;
    for (const auto& f : faults) all += f.toString() + "\n";
    return all;
}

// ---- time stamp --------------------------------------------------------------------

TEST(URLAddTimeStump, AppendsFourteenDigitsAfterQuestionMarkOrAmpersand) {
    // tm_year counts from 1900 and tm_mon from zero, so month 2 is March. The single-digit fields
    // must come out padded: 3, 5, 8 and 9 become 03, 05, 08 and 09, or the stamp would fall short
    // of fourteen digits.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 17;
    t.tm_min = 8;
    t.tm_sec = 9;
    EXPECT_EQ(game::URLAddTimeStump::urlAddTimeStump("https://h/glowfix/data_idle_v7.json", t),
              "https://h/glowfix/data_idle_v7.json?t=20240305170809");
    // The address already has a query, so the stamp has to join it with an ampersand; a second
    // question mark would become part of the value of v.
    EXPECT_EQ(game::URLAddTimeStump::urlAddTimeStump("https://h/p.json?v=2", t),
              "https://h/p.json?v=2&t=20240305170809");
    // This overload takes no time, so only the shape can be checked. regex_match must cover the
    // whole string, which also rules out anything after the fourteenth digit.
    std::string now = game::URLAddTimeStump::urlAddTimeStump("http://127.0.0.1/x.json");
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(http://127\.0\.0\.1/x\.json\?t=\d{14})")))
        << now;
}

// ---- reader --------------------------------------------------------------------------

TEST(PackageJson, RefusesWhatIsNoPackageBeforeParsing) {
    struct Case {
        std::string body;
        PackageJson::Refusal refusal;
    };
    // Balanced brackets are valid JSON, so only the depth can refuse this text. The next one is
    // never closed and must still be TooDeep, not NotJson, which shows that depth is judged before
    // the parser finds the missing end. Both stay under the size limit of 1048576 bytes used
    // below.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string deepInObject = "{\"a\":" + std::string(100000, '{');
    // Dropping backslashes explains the escape cases: an escaped quote loses its backslash and
    // then ends the string early, leaving text that does not parse. The last case holds its
    // brackets inside a string, where they must not count as depth.
    const Case cases[] = {
        {"{\"a\":\"1\"}", PackageJson::Refusal::None},
        {"{\"a\":\"x\\\\y\"}", PackageJson::Refusal::None},             // backslashes dropped
        {"{\"a\":\"say \\\"hi\\\"\"}", PackageJson::Refusal::NotJson},  // escaped quote breaks
        {"[\"1\"]", PackageJson::Refusal::NotObject},
        {"\"text\"", PackageJson::Refusal::NotObject},
        {"{\"a\":\"1\"", PackageJson::Refusal::NotJson},
        {"", PackageJson::Refusal::NotJson},
        {"<html>404</html>", PackageJson::Refusal::NotJson},
        {deep, PackageJson::Refusal::TooDeep},
        {deepInObject, PackageJson::Refusal::TooDeep},
        {"{\"a\":\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"}", PackageJson::Refusal::None},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the longest body is over 100000 characters and would flood
        // a failure message.
        SCOPED_TRACE(c.body.substr(0, 40));
        EXPECT_EQ(PackageJson::read(c.body, 1u << 20).refusal, c.refusal);
    }
    // Without the limit this would be read as an empty object, since leading blanks are legal
    // JSON. Its 2002 bytes exceed the limit of 1000, so size alone decides.
    EXPECT_EQ(PackageJson::read(std::string(2000, ' ') + "{}", 1000).refusal,
              PackageJson::Refusal::TooLarge);
    // The body holds two backslashes between x and y. A plain JSON parser would turn them into
    // one; here both are gone before parsing, so the value is "xy".
    EXPECT_EQ(PackageJson::read("{\"a\":\"x\\\\y\"}", 100).doc["a"], "xy");
}

// Every document: no crash; without backslashes (which the package reader
// drops) a document that must fail fails and one that must parse parses.
int readEveryDocument(const fs::path& dir) {
    int files = 0;
    for (const auto& document : testing_support::JsonCases::read(dir)) {
        const std::string& body = document.body;
        const std::string& name = document.name;
        SCOPED_TRACE(name);
        PackageJson::Result r = PackageJson::read(body, 1u << 20);
        (void)game::PackageValidator::validate(body);
        // Counted before the backslash check, so the total covers skipped documents too and the
        // callers can tell that the folder was really read.
        ++files;
        if (body.find('\\') != std::string::npos) continue;
        // The first letter of the name carries the expectation: n must fail and y must parse.
        // Documents with another first letter only have to get through both calls above without a
        // crash.
        if (name[0] == 'n') {
            EXPECT_NE(r.refusal, PackageJson::Refusal::None);
        }
        if (name[0] == 'y') {
            // A valid document may be an array or a bare value at the top. The reader parses it
            // but refuses it as a package, so NotObject counts as parsed here.
            EXPECT_TRUE(r.refusal == PackageJson::Refusal::None ||
                        r.refusal == PackageJson::Refusal::NotObject);
        }
    }
    return files;
}

TEST(PackageJson, HostileJsonCasesNeverCrashTheReader) {
    // The lower bound keeps an empty or nearly empty folder from passing, as the loop would then
    // have checked next to nothing.
    EXPECT_GT(readEveryDocument(testing_support::JsonCases::hostileDir()), 30);
}

TEST(PackageJson, PublicJsonSuiteNeverCrashesTheReader) {
    // The public suite is optional: without it the test is reported as skipped, with the reason,
    // instead of failing.
    if (!testing_support::JsonCases::havePublicSuite())
        GTEST_SKIP() << testing_support::JsonCases::noPublicSuite();
    EXPECT_GT(readEveryDocument(testing_support::JsonCases::publicSuiteDir()), 300);
}

// ---- loader ----------------------------------------------------------------------------

TEST(PackageLoader, NullIsAnAbsentCellAndOtherLeavesFailTheRow) {
    // The row starts with "1" in each column of the layout, so that it is complete and the lines
    // below change just the cells under test.
    const game::PackageSheet& sheet = game::PackageLayout::daySheets()[0];
    nlohmann::json row = nlohmann::json::object();
    for (const auto& column : game::PackageLayout::columns(game::SheetFamily::Days))
        row[column.key] = "1";
    row["RewardDummy"] = "dummy";
    row["Play1"] = nullptr;
    row["Extra"] = 5;  // keys beyond the layout are ignored
    nlohmann::json good = {{"element0", row}};
    DataCode data;
    EXPECT_TRUE(game::PackageLoader::copyRow(good, sheet, 0, data));
    // Play1 was null, so its cell holds no value, yet the row as a whole is accepted. The getter
    // further down turns the same empty cell into -1.
    EXPECT_FALSE(data.DATA_DAYS_TABLE_A[5].has_value());
    // One key fills two cells: the other columns all hold "1", so "dummy" in both 20 and 21 can
    // only come from RewardDummy.
    EXPECT_EQ(data.DATA_DAYS_TABLE_A[20], "dummy");
    EXPECT_EQ(data.DATA_DAYS_TABLE_A[21], "dummy");
    EXPECT_EQ(data.getDataDays_Game(0, 1), -1);

    // Money is a layout key, so a number instead of a text fails the row, unlike the number under
    // Extra. The copy is not undone: Day was stored before Money was reached. A caller that gets
    // false must therefore expect a half-filled row.
    row["Money"] = 120;
    nlohmann::json bad = {{"element1", row}};
    EXPECT_FALSE(game::PackageLoader::copyRow(bad, sheet, 1, data));
    EXPECT_EQ(data.getDataDays_Day(1), 1) << "cells before the failing key stay";
    EXPECT_FALSE(game::PackageLoader::copyRow(bad, sheet, 2, data)) << "no row 2";
}

TEST(PackageLoader, SettingsApplyTogetherOrNotAtAll) {
    // An ordered document is edited and then passed on as text, because the loader is given the
    // plain json type. The document's open_idle_day is "5", so the 0 seen after the first call
    // shows that a bad hide_idle holds back valid settings as well.
    ordered_json doc = ordered_json::parse(bundledText());
    DataCode data;
    doc["hide_idle"] = "maybe";
    EXPECT_FALSE(game::PackageLoader::readSettings(nlohmann::json::parse(doc.dump()), data));
    EXPECT_EQ(data.OPEN_IDLE_DAY, 0) << "earlier settings keep their defaults";
    doc["hide_idle"] = "0";
    EXPECT_TRUE(game::PackageLoader::readSettings(nlohmann::json::parse(doc.dump()), data));
    EXPECT_EQ(data.OPEN_IDLE_DAY, 5);
    EXPECT_FLOAT_EQ(data.VIB_DISTANCE, 0.15f);
}

// ---- the bundled package --------------------------------------------------------------------

TEST(BundledPackage, BuildsCleanAndIsAFairGame) {
    // Follows the data the whole way: sheets are built into text, the text goes through the
    // guarded reader, and the loader fills the tables. Only then are the game rules checked
    // through the getters, so a failure in an earlier stage stops the test before empty tables are
    // judged.
    game::PackageBuilder::Result built = game::BundledPackage::build();
    ASSERT_TRUE(built.ok()) << faultsText(built.faults);

    PackageJson::Result read = PackageJson::read(built.text);
    ASSERT_TRUE(read.ok());
    DataCode data;
    int count = 0;
    for (const auto& sheet : game::PackageLayout::daySheets())
        for (int r = 0; r < sheet.rows; ++r)
            ASSERT_TRUE(game::PackageLoader::copyRow(
                *game::PackageLoader::findSheet(read.doc, sheet), sheet, r, data));
    ASSERT_TRUE(game::PackageLoader::copyUnitSheets(read.doc, data, count));
    ASSERT_TRUE(game::PackageLoader::readSettings(read.doc, data));
    // Adds up to 148 rows from the unit sheets. The day rows loaded above are not in it, since
    // copyRow is never given the counter.
    EXPECT_EQ(count, 40 + 8 + 8 + 16 + 16 + 30 + 30);

    for (const char* sheetName : {"A", "B"}) {
        SCOPED_TRACE(sheetName);
        // Selects the sheet variant the getters read, so the same rules run once against A and
        // once against B. The sets below are declared inside the loop and start empty for each
        // variant.
        data.USE_SHEET = sheetName;
        EXPECT_EQ(data.getDataDays_Day(0), 1);
        EXPECT_EQ(data.getDataDays_Game(0, 0), 0) << "Day 1 opens with the spots";
        EXPECT_EQ(data.getDataDays_RewardItem(0), 10);
        std::set<int> seen, tools;
        int firstAllTen = -1;
        for (int d = 0; d < 40; ++d) {
            int plays = 0;
            while (plays < 8 && data.getDataDays_Game(d, plays) != -1) ++plays;
            // The count stops at the first step that reads -1, so a day must have from one to five
            // plays before its first empty step.
            EXPECT_GE(plays, 1);
            EXPECT_LE(plays, 5);
            for (int s = 0; s < plays; ++s) {
                int kind = data.getDataDays_Game(d, s);
                // Kinds 1, 3 and 6 are exempt from the rule that a kind makes its first appearance
                // with data 0.
                bool tutorialPlay = kind != 1 && kind != 3 && kind != 6;
                // insert() reports true only the first time a kind turns up on this sheet. It has
                // to stand before the exemption in the condition, so that exempt kinds are
                // recorded too; otherwise the set could never reach ten.
                if (seen.insert(kind).second && tutorialPlay) {
                    EXPECT_EQ(data.getDataDays_Data(d, s), 0)
                        << "first " << kind << " on day " << d + 1;
                }
            }
            // Keeps the first day index at which all ten kinds have been seen. The index starts at
            // zero, so the limit of 9 below means by the tenth day; -1 would mean that it never
            // happened.
            if (firstAllTen < 0 && seen.size() == 10) firstAllTen = d;
            // Items that differ by ten belong to the same tool: 10 and 20 both give 0, 17 gives 7.
            // Negative values mean no reward item and are left out, or -1 % 10 would add a false
            // tool of -1.
            if (data.getDataDays_RewardItem(d) >= 0)
                tools.insert(data.getDataDays_RewardItem(d) % 10);
            if (data.getDataDays_Vip(d) == 1) {
                EXPECT_GT(data.getDataDays_VipMoney(d), data.getDataDays_Money(d));
            }
            if (data.getDataDays_ShowIdle(d) == 1) {
                EXPECT_GE(d, data.OPEN_IDLE_DAY);
            }
        }
        EXPECT_GE(firstAllTen, 0);
        EXPECT_LE(firstAllTen, 9) << "all ten plays within the first days";
        EXPECT_EQ(tools.size(), 10u) << "reward skins for every tool";
        EXPECT_EQ(data.getDataDays_ShowIdle(data.OPEN_IDLE_DAY), 1)
            << "the invitation comes when the clinic button opens";
        EXPECT_GT(data.getDataIdleInfo_FloorOpenMoney(0),
                  data.getDataIdleInfo_FloorOPenBedMoney(0, 3));
    }
    bool differ = false;
    // Compares cell by cell, and a single difference is enough; an empty cell against a filled one
    // counts as well.
    for (std::size_t i = 0; i < data.DATA_DAYS_TABLE_A.size(); ++i)
        differ |= data.DATA_DAYS_TABLE_A[i] != data.DATA_DAYS_TABLE_B[i];
    EXPECT_TRUE(differ) << "sheet B is a variant, not a copy";
}

// ---- validator ---------------------------------------------------------------------------------

struct Broken {
    const char* what;
    // Damages one spot of a fresh copy of the bundled document.
    std::function<void(ordered_json&)> breakIt;
    PackageFault expected;  // sheet, row, key must match; message must contain
};

TEST(PackageValidator, NamesEachFaultWithSheetRowAndKey) {
    // The untouched package must be free of faults, or the counts below could not be put down to
    // the damage done by each case.
    ASSERT_TRUE(game::PackageValidator::validate(bundledText()).empty());
    // In the expected faults, row -1 stands for no row and an empty sheet name for a top-level
    // setting. The fault may sit beside the damage: clearing Play1 in row 30 is reported at Play2,
    // the play left after the gap. List elements count from zero, so the x in "300,x,500,600" is
    // element 1. Null, which the loader takes as an absent cell, is a fault here for Money.
    const Broken cases[] = {
        {"number leaf",
         [](ordered_json& d) { d["dataPac_DaysA"]["element3"]["Money"] = 120; },
         {"dataPac_DaysA", 3, "Money", "a number"}},
        {"boolean setting",
         [](ordered_json& d) { d["hide_idle"] = true; },
         {"", -1, "hide_idle", "true or false"}},
        {"missing sheet",
         [](ordered_json& d) { d.erase("dataPac_ShopInfoB"); },
         {"dataPac_ShopInfoB", -1, "", "missing top-level key"}},
        {"missing setting",
         [](ordered_json& d) { d.erase("open_idle_day"); },
         {"", -1, "open_idle_day", "missing top-level key"}},
        {"missing row",
         [](ordered_json& d) { d["dataPac_DaysB"].erase("element39"); },
         {"dataPac_DaysB", 39, "", "missing row"}},
        {"missing column",
         [](ordered_json& d) { d["dataPac_Customers"]["element4"].erase("NoseWide"); },
         {"dataPac_Customers", 4, "NoseWide", "missing key"}},
        {"number that does not parse",
         [](ordered_json& d) { d["dataPac_IdleInfoA"]["element2"]["Param3"] = "lots"; },
         {"dataPac_IdleInfoA", 2, "Param3", "not a whole number"}},
        {"bad bed list",
         [](ordered_json& d) { d["dataPac_IdleInfoB"]["element3"]["Param1"] = "300,x,500,600"; },
         {"dataPac_IdleInfoB", 3, "Param1", "element 1"}},
        {"play kind",
         [](ordered_json& d) { d["dataPac_DaysA"]["element8"]["Play1"] = "12"; },
         {"dataPac_DaysA", 8, "Play1", "play kind 12 outside 0..9"}},
        {"gap",
         [](ordered_json& d) { d["dataPac_DaysDEV"]["element30"]["Play1"] = ""; },
         {"dataPac_DaysDEV", 30, "Play2", "play after an empty step"}},
        {"reward item",
         [](ordered_json& d) { d["dataPac_DaysReview"]["element2"]["RewardItem"] = "30"; },
         {"dataPac_DaysReview", 2, "RewardItem", "reward item 30 outside -1..29"}},
        {"float setting",
         [](ordered_json& d) { d["android_vib_distance"] = "soon"; },
         {"", -1, "android_vib_distance", "not a number"}},
        {"sheet not an object",
         [](ordered_json& d) { d["dataPac_IdleUpgradeA"] = "none"; },
         {"dataPac_IdleUpgradeA", -1, "", "not an object"}},
        {"null money",
         [](ordered_json& d) { d["dataPac_DaysA"]["element0"]["Money"] = nullptr; },
         {"dataPac_DaysA", 0, "Money", "null"}},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each case, so that damage does not pile up from one case to the next.
        ordered_json doc = ordered_json::parse(bundledText());
        c.breakIt(doc);
        std::vector<PackageFault> faults = game::PackageValidator::validate(doc.dump());
        auto match = [&](const PackageFault& f) {
            return f.sheet == c.expected.sheet && f.row == c.expected.row &&
                   f.key == c.expected.key &&
                   f.message.find(c.expected.message) != std::string::npos;
        };
        // Exactly one fault may match, so a doubled report fails too. The limit of two in all
        // leaves room for one further fault from the same damage, but not for a flood.
        EXPECT_EQ(std::count_if(faults.begin(), faults.end(), match), 1) << faultsText(faults);
        EXPECT_LE(faults.size(), 2u) << faultsText(faults);
    }
    // Text that does not parse yields one fault for the whole document, with no sheet, row or key
    // in its wording.
    auto notJson = game::PackageValidator::validate("{\"dataPac_DaysA\": {");
    ASSERT_EQ(notJson.size(), 1u);
    EXPECT_EQ(notJson[0].toString(), "not JSON");
}

TEST(PackageValidator, ReportsEveryFaultNotJustTheFirst) {
    ordered_json doc = ordered_json::parse(bundledText());
    // One bad cell in each of the 40 rows must give exactly 40 faults: fewer would mean that
    // checking stopped early, more that a cell was reported twice.
    for (int r = 0; r < 40; ++r) doc["dataPac_DaysA"][game::PackageLayout::rowKey(r)]["Vip"] = "no";
    EXPECT_EQ(game::PackageValidator::validate(doc.dump()).size(), 40u);
}

// ---- builder ----------------------------------------------------------------------------------

class PackageBuilderTest : public ::testing::Test {
  protected:
    // Each test works on its own copy of the bundled sheets and may damage it freely. The process
    // id keeps parallel runs apart, and the removal comes first because fs::copy fails on files
    // left behind by a run that never reached TearDown.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("glowfix_sheets_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::copy(game::BundledPackage::sheetsDir(), dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void replaceLine(const std::string& file, int line, const std::string& text) {
        std::ifstream in(dir / file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        lines.at(static_cast<std::size_t>(line)) = text;
        std::ofstream out(dir / file, std::ios::trunc);
        for (const auto& l : lines) out << l << "\n";
    }
    fs::path dir;
};

TEST_F(PackageBuilderTest, ReportsSheetFaultsWithRowAndKey) {
    EXPECT_TRUE(game::PackageBuilder::build(dir).ok());
    replaceLine("dataPac_ShopInfoA.csv", 3, "2,2,700");              // row 2: a field short
    replaceLine("dataPac_ShopInfoB.csv", 5, "4,4,\"C:\\price\",0");  // row 4: a backslash
    replaceLine("dataPac_Customers.csv", 0, "Index,Type,Hair,Skin,Eye,Eyebrow,Wear,ACC,Nose");
    fs::remove(dir / "dataPac_IdleInfoB.csv");
    // Four sheets are damaged before this single build, and each must show up in its list, so the
    // builder has to go on after a faulty or missing sheet.
    game::PackageBuilder::Result built = game::PackageBuilder::build(dir);
    std::string all = faultsText(built.faults);
    EXPECT_NE(all.find("dataPac_ShopInfoA element2: line 4 has 3 fields"), std::string::npos)
        << all;
    EXPECT_NE(all.find("dataPac_ShopInfoB element4 Money: cell holds a backslash"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("dataPac_Customers NoseWide: column missing"), std::string::npos) << all;
    EXPECT_NE(all.find("dataPac_IdleInfoB: cannot read"), std::string::npos) << all;
}

TEST_F(PackageBuilderTest, ListCellsTravelQuotedAndValuesAsTexts) {
    // The quotes keep the comma inside one cell. They are gone in the package, where Play1 is the
    // text "1,7"; unquoted, it would split and shift the later columns by one.
    replaceLine("dataPac_DaysA.csv", 1, "0,1,0,0,0,\"1,7\",1,7,0,,,,,,,,,,,10,item10,0,100,0,0,0");
    game::PackageBuilder::Result built = game::PackageBuilder::build(dir, true);
    ASSERT_TRUE(built.ok()) << faultsText(built.faults);
    auto doc = nlohmann::json::parse(built.text);
    EXPECT_EQ(doc["dataPac_DaysA"]["element0"]["Play1"], "1,7");
    // Compared with a text on purpose: a JSON number 100 would not equal "100", and the loader
    // refuses number leaves.
    EXPECT_EQ(doc["dataPac_DaysA"]["element0"]["Money"], "100");
    EXPECT_EQ(doc["open_idle_day"], "5");
    // The quote before 0,1 is never closed, so the commas after it no longer separate cells. The
    // builder must name that cause.
    replaceLine("dataPac_DaysA.csv", 2, "1,2,1,2,0,\"0,1,,,,,,,,,,,,,-1,,20,120,0,0,0");
    EXPECT_NE(faultsText(game::PackageBuilder::build(dir).faults).find("unterminated quote"),
              std::string::npos);
}

}  // namespace
