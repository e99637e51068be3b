// What each start-up situation decides: the stored flags, whether the consent
// dialog showed, and what every tracking tool was initialised with.
#include <nlohmann/json.hpp>
#include <string>

#include "LauncherFixture.h"
#include "engine/platform/LaunchParameters.h"

namespace launcher_test {
namespace {

using KV::PTT::PrivacyTrackingConsentPrefs;

// What the tracking request meets. All but Refused are answers of the local server made by
// answerFor; Refused sends the request to a closed port instead.
enum class Server {
    Message,
    NoMessage,
    BlankMessage,
    Refused,
    Hangs,
    Status500,
    NotJson,
    JsonArray,
    MessageNotText,
    Enormous
};
enum class Answer { None, Agree, Disagree };
// What is already known before the launcher starts: nothing, a stored decision, or a launch link
// that the launcher still has to read itself.
enum class Earlier { Nothing, DecidedApproved, DecidedDisapproved, LinkOptout };
enum class Cmp { OutOfScope, Consent, Rejection };

// One start-up situation: the first fields are inputs for arrange and the player's tap, the rest
// are compared after main is reached.
struct Outcome {
    const char* name;
    Cmp cmp;
    Earlier earlier;
    bool attRequired;
    Server server;
    Answer answer;
    // Expected:
    bool dialogShown;
    bool toolsOptIn;
    // Kept apart from toolsOptIn because approval reads as true with nothing stored: a stored 1
    // and an empty value both opt the tools in, and only the stored entry tells them apart.
    std::optional<int> storedApproval;  // the approval integer; empty: nothing stored
    bool decidedFlag;                   // the dialog-shown flag afterwards
    // Counts requests that reach the local server, so it is false for a refused connection even
    // though the launcher did try.
    bool asksServer;
    bool failureLogged;
};

// Found by GoogleTest through its name and signature; failures then show the row's name instead of
// the raw bytes of the struct.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.name;
}

// Rows follow the field order of Outcome. Take "connection refused": no dialog, tools opted in,
// approval stored as 1, flag still unset, no request seen, no failure logged. With the flag unset
// the question remains open, unlike the tracking permission row with a message, which shows no
// dialog either but does set the flag.
const Outcome kOutcomes[] = {
    {"consent-management Consent", Cmp::Consent, Earlier::Nothing, false, Server::Message,
     Answer::None, false, true, 1, true, false, false},
    {"consent-management Rejection", Cmp::Rejection, Earlier::Nothing, false, Server::Message,
     Answer::None, false, false, 0, true, false, false},
    {"Rejection overrides an earlier approval", Cmp::Rejection, Earlier::DecidedApproved, false,
     Server::Message, Answer::None, false, false, 0, true, false, false},
    {"stored approval", Cmp::OutOfScope, Earlier::DecidedApproved, false, Server::Message,
     Answer::None, false, true, 1, true, false, false},
    {"stored disapproval", Cmp::OutOfScope, Earlier::DecidedDisapproved, false, Server::Message,
     Answer::None, false, false, 0, true, false, false},
    {"launch link optout=1", Cmp::OutOfScope, Earlier::LinkOptout, false, Server::Message,
     Answer::None, false, false, 0, true, false, false},
    {"message, player agrees", Cmp::OutOfScope, Earlier::Nothing, false, Server::Message,
     Answer::Agree, true, true, 1, true, true, false},
    {"message, player disagrees", Cmp::OutOfScope, Earlier::Nothing, false, Server::Message,
     Answer::Disagree, true, false, 0, true, true, false},
    {"no message", Cmp::OutOfScope, Earlier::Nothing, false, Server::NoMessage, Answer::None, false,
     true, 1, false, true, false},
    {"blank message", Cmp::OutOfScope, Earlier::Nothing, false, Server::BlankMessage, Answer::None,
     false, true, 1, false, true, false},
    {"connection refused", Cmp::OutOfScope, Earlier::Nothing, false, Server::Refused, Answer::None,
     false, true, 1, false, false, false},
    {"server never answers (3 s)", Cmp::OutOfScope, Earlier::Nothing, false, Server::Hangs,
     Answer::None, false, true, 1, false, true, false},
    {"error status with a message", Cmp::OutOfScope, Earlier::Nothing, false, Server::Status500,
     Answer::None, false, true, 1, false, true, false},
    {"tracking permission shown, message", Cmp::OutOfScope, Earlier::Nothing, true, Server::Message,
     Answer::None, false, true, 1, true, true, false},
    {"tracking permission shown, no message", Cmp::OutOfScope, Earlier::Nothing, true,
     Server::NoMessage, Answer::None, false, true, 1, false, true, false},
    {"tracking permission shown, earlier disapproval", Cmp::OutOfScope, Earlier::DecidedDisapproved,
     true, Server::Message, Answer::None, false, false, 0, true, false, false},
    // An answer that is not the expected object fails the sequence: the stored
    // approval is applied (approved when nothing is stored) and nothing is stored.
    {"answer not JSON", Cmp::OutOfScope, Earlier::Nothing, false, Server::NotJson, Answer::None,
     false, true, std::nullopt, false, true, true},
    {"answer a JSON array", Cmp::OutOfScope, Earlier::Nothing, false, Server::JsonArray,
     Answer::None, false, true, std::nullopt, false, true, true},
    {"message not a text", Cmp::OutOfScope, Earlier::Nothing, false, Server::MessageNotText,
     Answer::None, false, true, std::nullopt, false, true, true},
    // Over the size limit of every outside JSON reader: refused unparsed, as a broken answer.
    {"enormous answer without message", Cmp::OutOfScope, Earlier::Nothing, false, Server::Enormous,
     Answer::None, false, true, std::nullopt, false, true, true},
};

// Contains the name and privacy link placeholders that the developer settings of the fixture
// supply values for.
const char* kMessage =
    "%D_NAME% would like to use your data. Read our <link=%P_LINK%>policy</link>.";

TrackingServer::Answer answerFor(Server server) {
    switch (server) {
        case Server::Message:
            return {200, nlohmann::json{{"country_code", "FR"}, {"message", kMessage}}.dump()};
        case Server::NoMessage:
            return {200,
                    R"({"country_code":"US","state_name":"CA","city_name":"","postal_code":""})"};
        case Server::BlankMessage:
            return {200, R"({"message":"  \n\t "})"};
        case Server::Status500:
            // The body is a valid message, the same text as in the normal case, so only the status
            // can be the reason that no dialog appears.
            return {500, nlohmann::json{{"message", kMessage}}.dump()};
        case Server::NotJson:
            return {200, "<html><body>maintenance</body></html>"};
        case Server::JsonArray:
            return {200, R"([{"message":"hello"}])"};
        case Server::MessageNotText:
            return {200, R"({"message":{"text":"hello"}})"};
        case Server::Enormous:
            // 8 << 20 is 8,388,608 characters in a known text field. The JSON is well formed and
            // has no message, so a reader without a size limit would treat it like the NoMessage
            // case and store an approval.
            return {200, nlohmann::json{{"city_name", std::string(8 << 20, 'x')}}.dump()};
        case Server::Hangs:
            // The last value keeps the server from answering, so the launcher has to give up by
            // itself; the status and body are not what the case is about.
            return {200, "{}", true};
        // Falls out to the default answer, which is not used, because arrange points the launcher
        // away from this server.
        case Server::Refused:
            break;
    }
    return {};
}

class LauncherOutcomeTest : public LauncherFixture, public ::testing::WithParamInterface<Outcome> {
  protected:
    // Has to run before startLauncher, since the launcher reads these settings, flags and answers
    // while it starts.
    void arrange(const Outcome& c) {
        server.answer(answerFor(c.server));
        if (c.server == Server::Refused) pointTrackingAt(closedPort());
        if (c.attRequired) engine::Settings::set("att.required", "1");
        if (c.cmp != Cmp::OutOfScope) {
            // The player answers the consent-management flow while the SDK starts.
            engine::Settings::set("ads.sim.cmp.applies", "1");
            const std::string tc = tcString(c.cmp == Cmp::Consent);
            // The callback runs later, after arrange has returned, so the string is captured by
            // value; a reference would be left dangling.
            ads().onConsentFlow = [tc] {
                services::ConsentString::SetString("IABTCF_TCString", tc);
            };
        }
        switch (c.earlier) {
            case Earlier::Nothing:
                break;
            case Earlier::DecidedApproved:
                // The approval and the dialog flag are two separate entries. A past decision needs
                // both, since the flag is what marks the question as answered.
                PrivacyTrackingConsentPrefs::ApproveTracking();
                PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
                break;
            case Earlier::DecidedDisapproved:
                PrivacyTrackingConsentPrefs::DisapproveTracking();
                PrivacyTrackingConsentPrefs::ActivateConsentDialogShown();
                break;
            case Earlier::LinkOptout:
                // Nothing is stored here: the launcher has to find the link and turn it into a
                // decision. The from parameter in front checks that other keys are passed over.
                engine::Settings::set(std::string(engine::LaunchParameters::kUrlSetting),
                                      "glowfix://open?from=web&optout=1");
                break;
        }
    }
};

TEST_P(LauncherOutcomeTest, DecidesAndInitialisesEveryTool) {
    const Outcome& c = GetParam();
    arrange(c);
    startLauncher();
    bool dialogSeen = false;
    // The condition also plays the part of the player. It runs once a frame, and dialogSeen makes
    // sure that the dialog is noted and tapped only the first time it is found. The tap advances
    // three frames itself, so main may already be active when inMain is asked right after it.
    ASSERT_TRUE(stepUntil([&] {
        if (dialog() && !dialogSeen) {
            dialogSeen = true;
            if (c.answer != Answer::None) {
                tap(dialog()->FindChild(c.answer == Answer::Agree ? "Window/AgreeButton"
                                                                  : "Window/DisagreeButton"));
            }
        }
        return inMain();
    })) << "the launcher leads into main";
    steps(30);  // the social network finishes initialising after the launcher has moved on

    EXPECT_EQ(dialogSeen, c.dialogShown);
    const std::string approvalKey = PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey();
    // Where an approval is expected, -1 stands for a missing entry and matches neither 0 nor 1.
    // Where none is expected the key itself must be absent, because reading the value would hide
    // the difference behind a default.
    if (c.storedApproval) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(approvalKey, -1), *c.storedApproval);
    } else {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(approvalKey));
    }
    EXPECT_EQ(PrivacyTrackingConsentPrefs::ConsentDialogShown(), c.decidedFlag);
    EXPECT_EQ(server.requests() > 0, c.asksServer);
    // The exact count matters in both directions: a broken answer is logged once, and timeouts,
    // refused connections or error statuses are not logged as failures.
    EXPECT_EQ(logCount("#KVL: consent start-up failed"), c.failureLogged ? 1 : 0);
    // Checked in every row, so whichever way the decision came about, all the tools must agree on
    // it.
    expectToolsInitialisedWith(c.toolsOptIn, c.name);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LauncherOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& testCase) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "launch link optout=1" becomes "launch_link_optout_1".
                             // Two rows must not become equal after this replacement, as the names
                             // have to be unique. The cast is needed because isalnum is undefined
                             // for negative char values.
                             for (const char* p = testCase.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace launcher_test
