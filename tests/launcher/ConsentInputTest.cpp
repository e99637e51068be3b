// The outside inputs of the consent package: the tracking answer, the launch
// parameter string and the consent string.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "services/ConsentString.h"
#include "engine/platform/LaunchParameters.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "launcher/Basic/CmpNativePlayerPrefs/CmpNativePlayerPrefs.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingDeveloperInfo.h"
#include "launcher/Basic/PrivacyTrackingConsent/TrackingResponse.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"
#include "launcher/Basic/UrlParameterHandler/UrlParameterHandler.h"
#include "tests/harness/JsonCases.h"

using KV::KVL::TrackingResponse;
using KV::PTT::PrivacyTrackingConsentPrefs;

namespace {

// One row of the table below: a server body and what reading it should give. The hasMessage column
// is compared only for rows that are readable, so its false in the refused rows checks nothing.
struct AnswerCase {
    const char* body;
    bool readable;
    bool hasMessage;
};

TEST(TrackingResponse, ReadsOnlyAnObjectOfTexts) {
    // The rows separate three grades. Text fields may be absent, null or empty and the object is
    // still read; unknown fields are ignored, even nested ones; but a known field of another type
    // refuses the whole object, so country_code true fails although its message "m" is fine. A
    // message made of white space alone, the wide ideographic space included, counts as no
    // message.
    const AnswerCase cases[] = {
        {R"({"message":"We use data"})", true, true},
        {R"({"country_code":"FR","state_name":"","city_name":"Paris","postal_code":"75001","message":"m"})",
         true, true},
        {R"({"country_code":"JP"})", true, false},
        {R"({"message":""})", true, false},
        {"{\"message\":\" \\t\\n \"}", true, false},
        {"{\"message\":\"\u3000\"}", true, false},  // an ideographic space only
        {R"({"message":null})", true, false},
        {R"({"message":"hi","extra":[1,2,{"x":null}]})", true, true},
        {R"({})", true, false},
        {R"({"message":42})", false, false},
        {R"({"message":["a"]})", false, false},
        {R"({"country_code":true,"message":"m"})", false, false},
        {R"(["message"])", false, false},
        {R"("message")", false, false},
        {"null", false, false},
        {"", false, false},
        {"<html>502 Bad Gateway</html>", false, false},
        {R"({"message":"unterminated)", false, false},
    };
    for (const AnswerCase& c : cases) {
        std::string error;
        // The error text is an optional output: here it is passed in, while the suite reader
        // further down calls FromJson without it.
        auto response = TrackingResponse::FromJson(c.body, &error);
        EXPECT_EQ(response.has_value(), c.readable) << c.body;
        if (response) {
            EXPECT_EQ(response->HasMessage(), c.hasMessage) << c.body;
        } else {
            // A refusal must also say why, so an empty error fails the row even when the refusal
            // itself was right.
            EXPECT_FALSE(error.empty()) << c.body;
        }
    }
}

// Two pairs to compare, refusedInvalid with invalid and acceptedObjects with objects, plus the
// number of files. The counts go back to the caller because equal pairs prove nothing when no
// document was read.
struct SuiteCounts {
    int files = 0, refusedInvalid = 0, invalid = 0, objects = 0, acceptedObjects = 0;
};

// Each document is accepted or refused without crashing; returns what was seen.
SuiteCounts readEveryDocument(const std::filesystem::path& dir) {
    SuiteCounts n;
    for (const auto& document : testing_support::JsonCases::read(dir)) {
        const std::string& name = document.name;
        auto response = TrackingResponse::FromJson(document.body);
        ++n.files;
        // The file name carries the verdict: n_ must be refused and y_ is valid JSON. Names that
        // match none of the prefixes tested here only raise the file count, so either result
        // passes for them.
        if (name.starts_with("n_")) {
            ++n.invalid;
            if (!response) ++n.refusedInvalid;
        }
        // Valid objects must be accepted as well as parsed, which holds for documents whose known
        // fields, if they have them, are texts.
        if (name.starts_with("y_object")) {
            ++n.objects;
            if (response) ++n.acceptedObjects;
        }
        // Valid documents that are not objects are not the expected answer.
        if (name.starts_with("y_array") || name.starts_with("y_string") ||
            name.starts_with("y_number") || name.starts_with("y_structure_lonely")) {
            // Being valid JSON is not enough: a top-level array, string or number has to be
            // refused just as broken text is. This check reports the document by name, while the
            // two sums after the loop only give totals.
            EXPECT_FALSE(response) << name;
        }
    }
    EXPECT_EQ(n.refusedInvalid, n.invalid) << "every invalid document is refused";
    EXPECT_EQ(n.acceptedObjects, n.objects) << "every valid object of texts is read";
    return n;
}

TEST(TrackingResponse, HostileJsonCasesAreAcceptedOrRefusedWithoutCrashing) {
    const SuiteCounts n = readEveryDocument(testing_support::JsonCases::hostileDir());
    // These lower limits guard against a wrong or empty directory, where the comparisons inside
    // readEveryDocument would pass as 0 == 0.
    EXPECT_GT(n.files, 30);
    EXPECT_GT(n.invalid, 20);
    EXPECT_GE(n.objects, 2);
}

TEST(TrackingResponse, PublicJsonTestSuiteIsAcceptedOrRefusedWithoutCrashing) {
    // The public suite is optional on a machine, so its absence skips the test with a reason
    // instead of failing it. The check has to come first, before the directory is read.
    if (!testing_support::JsonCases::havePublicSuite())
        GTEST_SKIP() << testing_support::JsonCases::noPublicSuite();
    const SuiteCounts n = readEveryDocument(testing_support::JsonCases::publicSuiteDir());
    EXPECT_GT(n.files, 300);
    EXPECT_GT(n.objects, 10);
}

TEST(DeveloperInfo, FillsTheDialogTextsAndTheTrackingAddress) {
    KV::PTT::PrivacyTrackingDeveloperInfo info(
        "Kiwi Games", "tracking.example", "https://p.example/privacy", "https://p.example/terms");
    // The developer name stands twice in the format, at the start and at the end, so replacing
    // only the first occurrence would fail here.
    EXPECT_EQ(
        info.ApplyDeveloperInfoToDialogFormatText(
            "%D_NAME% asks: see %T_LINK% and %P_LINK%, %D_NAME%"),
        "Kiwi Games asks: see https://p.example/terms and https://p.example/privacy, Kiwi Games");
    // The expected text is compared character by character, line breaks and tags included; any
    // change to the dialog markup has to be made here too.
    EXPECT_EQ(info.GetDeveloperLinksText(),
              "<line-height=110%><b>Kiwi Games</b><size=80%>\n"
              "<link=https://p.example/terms><#0000FF><u>Terms of Service</u></link>\n"
              "<link=https://p.example/privacy><#0000FF><u>Privacy Policy</u></link><#000>");
    // With an argument the nocache number is fixed, which makes the whole address comparable.
    EXPECT_EQ(info.TrackingUrl(7), "https://tracking.example/apps/tracking/?nocache=7");
    const std::string url = info.TrackingUrl();
    // Without an argument the number is not known beforehand, so it is cut out after the first
    // equals sign and only its range, 0 to 999, is checked. This relies on nocache being the first
    // parameter of the address.
    const int nocache = std::stoi(url.substr(url.find('=') + 1));
    EXPECT_GE(nocache, 0);
    EXPECT_LE(nocache, 999);
    EXPECT_TRUE(info.DebugTrackingUrl().ends_with("&debug_area=FR"));
}

// The two expectations are separate because approval reads as true when nothing is stored. A link
// that decides nothing therefore shows as decided false with approved true, and optout=0 as true
// with true.
struct LinkCase {
    const char* url;
    bool decided;   // the dialog flag is set
    bool approved;  // the stored approval afterwards
};

// Settings and preferences are shared by the whole process, so they are emptied both before and
// after each test; a leftover link or decision would otherwise change the next result.
class LaunchLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::reset();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine::Settings::reset();
        engine::PlayerPrefs::DeleteAll();
    }
};

TEST_F(LaunchLinkTest, OptoutParameterDecidesTheStoredApproval) {
    // Only the exact value 1 opts out. For "a=b&optout=1&c=d" the middle pair has the key optout
    // and the value 1, so the flag is set and approval becomes false. "optout=yes" also sets the
    // flag but leaves approval true. "optout=1=1" splits into three parts and is passed over, so
    // no flag is set.
    const LinkCase cases[] = {
        {"glowfix://open?optout=1", true, false},
        {"glowfix://open?optout=0", true, true},
        {"glowfix://open?optout=", true, true},
        {"glowfix://open?optout=yes", true, true},
        {"glowfix://open?a=b&optout=1&c=d", true, false},
        {"glowfix://open?optout=0&optout=1", true, false},  // a later key wins
        {"glowfix://open?optout=1&optout=0", true, true},
        {"glowfix://open?optout=1=1", false, true},  // not exactly two parts
        {"glowfix://open?optout", false, true},
        {"glowfix://open?=1&optout1=1", false, true},
        {"glowfix://open?optout=%31", true, true},  // taken as written, not decoded
        {"glowfix://open?&&&", false, true},
        {"glowfix://open?optout=1#optout=0", true, false},
        {"glowfix://open", false, true},
        {"glowfix://open?   ", false, true},
        {"", false, true},
    };
    for (const LinkCase& c : cases) {
        // Without this the decision stored by the previous row would still be there, and rows that
        // expect no decision would fail.
        engine::PlayerPrefs::DeleteAll();
        engine::Settings::set(std::string(engine::LaunchParameters::kUrlSetting), c.url);
        // A new world per row, made before the object is created and gone at the end of the pass,
        // so handlers do not pile up from row to row.
        engine::World world;
        auto* handler = engine::GameObject::Create("UrlParameterHandler")
                            ->AddComponent<KV::PTT::UrlParameterHandler>();
        handler->CheckUrlParameter();
        EXPECT_EQ(PrivacyTrackingConsentPrefs::ConsentDialogShown(), c.decided) << c.url;
        EXPECT_EQ(PrivacyTrackingConsentPrefs::TrackingApproved(), c.approved) << c.url;
    }
}

TEST_F(LaunchLinkTest, HandlerSurvivesSceneLoadsAndChecksAgainOnResume) {
    engine::World world;
    auto* object = engine::GameObject::Create("UrlParameterHandler");
    auto* handler = object->AddComponent<KV::PTT::UrlParameterHandler>();
    EXPECT_EQ(object->sceneHandle(), engine::World::kSurvivingScene);
    // The link is set only after the component exists, so the decision checked below can come only
    // from the pause calls and not from the handler's creation.
    engine::Settings::set(std::string(engine::LaunchParameters::kUrlSetting), "x://y?optout=1");
    // Going into the background must not read the link; coming back, with false, must. The flag is
    // checked after each call to tell the two apart.
    handler->OnApplicationPause(true);
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::ConsentDialogShown());
    handler->OnApplicationPause(false);
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::ConsentDialogShown());
    EXPECT_FALSE(PrivacyTrackingConsentPrefs::TrackingApproved());
}

TEST_F(LaunchLinkTest, PreferenceKeysAreFixedHexSettings) {
    for (const std::string& key :
         {PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey(),
          PrivacyTrackingConsentPrefs::ConsentDialogShownPlayerPrefsKey()}) {
        EXPECT_EQ(key.size(), 32u);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    }
    EXPECT_NE(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey(),
              PrivacyTrackingConsentPrefs::ConsentDialogShownPlayerPrefsKey());
    PrivacyTrackingConsentPrefs::DisapproveTracking();
    // The key is written out here instead of being asked for, so a changed key function fails the
    // test. The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("b3bd8f642135878b3391dc52666d37f7", -1), 0)
        << "stored decisions must survive updates: the key never changes";
}

TEST_F(LaunchLinkTest, ConsentStringFromSettingOrFile) {
    using KV::CMP::CmpNativePlayerPrefs;
    EXPECT_FALSE(CmpNativePlayerPrefs::HasTCString());
    // The consent string can come from a setting that holds the value or from one that names a
    // file. The value setting is tried first, with blank text and then with real text.
    engine::Settings::set(std::string(services::ConsentString::kValueSetting), " \t\n ");
    EXPECT_FALSE(CmpNativePlayerPrefs::HasTCString()) << "white space is no consent string";
    engine::Settings::set(std::string(services::ConsentString::kValueSetting), "CPxyz");
    EXPECT_TRUE(CmpNativePlayerPrefs::HasTCString());

    // Clears the value setting, so the rest of the test depends on the file alone.
    engine::Settings::reset();
    const auto dir = std::filesystem::temp_directory_path() / "glowfix_tc_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "tc.txt";
    engine::Settings::set(std::string(services::ConsentString::kFileSetting), file.string());
    // A file left by an interrupted run would make the next check fail, so it is removed first.
    std::filesystem::remove(file);
    EXPECT_FALSE(CmpNativePlayerPrefs::HasTCString()) << "no file: nothing stored";
    // The trailing line break must come back unchanged in the next check: reading the string does
    // not trim it, although blank text alone does not count as a string.
    ASSERT_TRUE(services::ConsentString::SetString("IABTCF_TCString", "CPabc\n"));
    EXPECT_EQ(CmpNativePlayerPrefs::GetString("IABTCF_TCString", ""), "CPabc\n");
    EXPECT_TRUE(CmpNativePlayerPrefs::HasTCString());
    // Naming a directory where a file is expected makes the read fail. That must raise an error,
    // unlike the absent file above, which simply means there is no string.
    engine::Settings::set(std::string(services::ConsentString::kFileSetting), dir.string());
    EXPECT_THROW((void)CmpNativePlayerPrefs::HasTCString(), KV::CMP::NativeCallError)
        << "a store that cannot be read is a native failure, passed on";
    std::filesystem::remove_all(dir);
}

}  // namespace
