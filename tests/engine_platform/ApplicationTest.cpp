/*
 * Checks the application services that reach outside the engine: opening web addresses, quitting,
 * and the answers about the device. The fixture routes trace events into a vector and captures log
 * output, so a test can tell an accepted request, which leaves a trace, from a refused one, which
 * leaves a log line. One test runs a real opener script and reads back the arguments it was given.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::reset();
        // The sink holds this fixture's address, so TearDown has to clear it before the vector
        // goes away.
        Trace::setSink([this](const nlohmann::json& j) { traced.push_back(j); });
        Debug::setCapture(true);
        Debug::clearCaptured();
    }
    void TearDown() override {
        Trace::clearSink();
        Debug::setCapture(false);
        Application::reset();
        Settings::reset();
    }
    std::vector<nlohmann::json> traced;
};

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    Settings::set("app.headless", "1");
    // Covers other schemes, a missing host, blanks and line breaks inside the address, an empty
    // string, and text in front of the scheme. Each must return false and log one line.
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(document.cookie)",
                             "JAVASCRIPT://%0aalert(1)",
                             "http://",
                             "https:///etc/passwd",
                             "https://example.com/a b",
                             "https://example.com/\nINJECTED",
                             "ftp://example.com/",
                             "",
                             "--help https://example.com/"};
    for (const char* url : refused) {
        Debug::clearCaptured();
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_EQ(Debug::captured().size(), 1u) << url;
    }
    // Checked after the whole loop: a refused address leaves neither a trace event nor an entry in
    // the list of opened addresses.
    EXPECT_TRUE(traced.empty());
    EXPECT_TRUE(Application::openedUrls().empty());

    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy?lang=ja#top"));
    // The scheme is matched without regard to case, and an address without a path is accepted.
    EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));
    ASSERT_EQ(Application::openedUrls().size(), 2u);
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["kind"], "url");
    EXPECT_EQ(traced[0]["url"], "https://example.com/privacy?lang=ja#top");
}

// The opener gets the address as its one argument; shell syntax in it stays text.
TEST_F(ApplicationTest, OpenerReceivesTheAddressAsOneArgument) {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/glowfix-open-XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    fs::path opener = dir / "opener.sh";
    fs::path out = dir / "args.txt";
    // The script writes the argument count and the first argument to a .tmp file and then renames
    // it. Once args.txt exists it is complete, so the wait below cannot read half of it.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string()
                          << ".tmp'\nmv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* display = std::getenv("DISPLAY");
    // Copied because the setenv call below may invalidate the pointer that getenv returned.
    std::string savedDisplay = display ? display : "";
    setenv("DISPLAY", ":0", 1);
    Settings::set("app.url_opener", opener.string());

    // ${IFS} stands in for a blank, since an address with a real blank is refused. If a shell
    // parsed the text, one of the two marker files would appear.
    const std::string url = "https://example.com/;touch${IFS}" + (dir / "pwned").string() +
                            ";$(touch${IFS}" + (dir / "pwned2").string() + ")";
    EXPECT_TRUE(Application::OpenURL(url));
    // Waits up to about 5 seconds for the script's output, as OpenURL may return before the opener
    // has finished.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (display)
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");

    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned2"));
    fs::remove_all(dir);
}

TEST_F(ApplicationTest, QuitRaisesTheFlagOnce) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    // Two calls leave a single trace event, so a repeated Quit is not reported again.
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["kind"], "quit");
}

TEST_F(ApplicationTest, DeviceAnswersFromSettings) {
    // A locale with region and encoding gives the same language as its bare code, "C" counts as
    // English, and an unlisted code gives Unknown.
    const std::pair<const char*, SystemLanguage> languages[] = {
        {"ja", SystemLanguage::Japanese},         {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English}, {"C", SystemLanguage::English},
        {"xx", SystemLanguage::Unknown},
    };
    for (auto [code, lang] : languages) {
        Device::setLanguage(code);
        EXPECT_EQ(Device::systemLanguage(), lang) << code;
    }
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Device::setReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Offline wins over the carrier network that was set just before.
    Device::setOffline(true);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);

    // Until a version is set, the one compiled in is reported; afterwards Application::version
    // gives the value set through Device.
    EXPECT_EQ(Device::appVersion(), GLOWFIX_VERSION);
    Device::setAppVersion("2.0.1");
    EXPECT_EQ(Application::version(), "2.0.1");
    Device::setDeviceModel("iPad8,1");
    Device::setOperatingSystem("iOS 16.2");
    EXPECT_EQ(Device::deviceModel(), "iPad8,1");
    EXPECT_EQ(Device::operatingSystem(), "iOS 16.2");
}

}  // namespace
