// One settings table for every source: the config file, GLOWFIX_* variables
// and --set take only its keys, with values of its types.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/glowfix/SettingsLoader.h"
#include "engine/platform/Settings.h"
#include "services/SettingsTable.h"

namespace {

using glowfix::SettingsLoader;

// Settings are shared by the whole process, so they are cleared before and after each test.
// Defaults are registered after the clearing, which gives each test the same starting values.
class SettingsTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::reset();
        SettingsLoader::registerDefaults();
    }
    void TearDown() override { engine::Settings::reset(); }
};

TEST_F(SettingsTableTest, EveryRowIsWholeAndItsDefaultHasItsType) {
    std::set<std::string> keys;
    for (const engine::SettingSpec& row : services::SettingsTable::rows()) {
        // insert reports false in its second member when the key is already in the set, which
        // catches a row entered twice.
        EXPECT_TRUE(keys.insert(std::string(row.key)).second) << "twice: " << row.key;
        EXPECT_FALSE(row.help.empty()) << row.key;
        // An empty default stands for no value, so it is not held to the row's type.
        if (!row.defaultValue.empty()) {
            EXPECT_TRUE(row.accepts(row.defaultValue)) << row.key;
        }
        // No source has been applied yet, so a lookup must give exactly the default from the
        // table.
        EXPECT_EQ(engine::Settings::get(row.key), row.defaultValue) << row.key;
        EXPECT_EQ(engine::Settings::isSecret(row.key), row.secret) << row.key;
    }
}

// A key not in the table, from any source, is an error that names it and
// the known key it was meant to be.
TEST_F(SettingsTableTest, AnUnknownKeyFromAnySourceNamesTheNearestKnownOnes) {
    struct Case {
        const char* source;
        std::string error;
        const char* named;
        const char* nearest;
    };
    // Built like the process environment: writable strings in an array that ends with a null
    // pointer.
    char variable[] = "GLOWFIX_REMOTE_FILE=/tmp/values.json";
    char* environment[] = {variable, nullptr};
    // The loader calls run while this array is being filled, so all three sources have been
    // applied before the first check.
    const Case cases[] = {
        {"--set", SettingsLoader::applySet("remote.file=/tmp/values.json"), "remote.file",
         "remote_config.file"},
        {"config file", SettingsLoader::applyConfigText(R"({"ads": {"sdk_keys": "x"}})"),
         "ads.sdk_keys", "ads.sdk_key"},
        {"environment", SettingsLoader::applyEnvironment(environment), "GLOWFIX_REMOTE_FILE",
         "GLOWFIX_REMOTE_CONFIG_FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NE(c.error.find(c.named), std::string::npos) << c.error;
        EXPECT_NE(c.error.find(c.nearest), std::string::npos) << c.error;
    }
    // Still at its default after three refused attempts, so a suggested key is only named in the
    // error and never set in place of the wrong one.
    EXPECT_EQ(engine::Settings::get("remote_config.file"), "") << "nothing was set";
}

TEST_F(SettingsTableTest, AKnownKeyTakesOnlyAValueOfItsType) {
    EXPECT_EQ(SettingsLoader::applySet("remote_config.file=/tmp/values.json"), "");
    EXPECT_EQ(engine::Settings::get("remote_config.file"), "/tmp/values.json");
    // The key is known here and only the value is wrong, so the error has to name the key.
    const std::string error = SettingsLoader::applySet("net.timeout=soon");
    EXPECT_NE(error.find("net.timeout"), std::string::npos) << error;
    // Nested JSON objects join into a dotted key, so this sets net.offline, which refuses a word
    // that is not a truth value.
    EXPECT_NE(SettingsLoader::applyConfigText(R"({"net": {"offline": "maybe"}})"), "");
    // The key is written in capitals with its dots as underscores. The last underscore belongs to
    // show_seconds itself, so the name cannot be turned back into a key just by splitting at
    // underscores.
    char variable[] = "GLOWFIX_ADS_SIM_REWARDED_SHOW_SECONDS=2.5";
    char* environment[] = {variable, nullptr};
    EXPECT_EQ(SettingsLoader::applyEnvironment(environment), "");
    EXPECT_FLOAT_EQ(engine::Settings::getFloat("ads.sim.rewarded.show_seconds"), 2.5f);
}

}  // namespace
