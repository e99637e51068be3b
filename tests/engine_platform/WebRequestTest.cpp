/*
 * Runs WebRequest against a small HTTP server on the loopback address, with no outside network.
 * The fixture serves fixed answers from its own thread, while the test thread sends requests and
 * drives them, either by stepping a World or through settle(). The tests check the result kind,
 * status code, body and error of finished requests, and the bookkeeping of those still running.
 * Settings are shared by the whole process, so they are reset after each test. Teardown must
 * release the slow handler before it stops the server and joins the thread.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/World.h"

using namespace engine;
using Result = WebRequest::Result;
using namespace std::chrono_literals;

namespace {

class WebRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello body", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "text/plain");
        });
        // Holds the answer back for about 3 s (300 waits of 10 ms) or until release is set, so
        // tests have a request that is surely still running.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        server.set_keep_alive_max_count(1);  // so stop() need not wait for idle connections
        // Binding happens before the thread starts, so port is known to url() as soon as SetUp
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // Set first, because a handler still sleeping in /slow would hold up the join by as much
        // as 3 s.
        release = true;
        server.stop();
        thread.join();
        Settings::reset();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Lets the network run until the request ends (or 10 s of wall time).
    static void settle(const WebRequest& req) {
        // Running out of time is not reported here, so callers check isDone() or the result
        // afterwards.
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!req.isDone() && std::chrono::steady_clock::now() < until)
            WebRequest::waitForNetwork(0.2);
    }

    httplib::Server server;
    std::thread thread;
    // Written by the test thread and read by the handler on a server thread, hence atomic.
    std::atomic<bool> release = false;
    int port = 0;
};

// Finds a port where a connection is refused: the system picks a free one for port 0, getsockname
// reads it back, and the socket is closed without ever listening.
int closedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// The frame loop alone carries a request to its end: no explicit polling.
TEST_F(WebRequestTest, FramesDriveARequestToItsBody) {
    World world;
    WebRequest req = WebRequest::Get(url("/ok"));
    req.Send();
    EXPECT_TRUE(WebRequest::anyInFlight());
    // With 2 ms of sleep per frame the loop allows at least 4 s of real time. The sleep matters,
    // since the server needs wall time and not simulated time.
    for (int frame = 0; frame < 2000 && !req.isDone(); ++frame) {
        world.step(1.0f / 60);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(req.isDone());
    EXPECT_EQ(req.result(), Result::Success);
    EXPECT_EQ(req.responseCode(), 200);
    EXPECT_EQ(req.text(), "hello body");
    EXPECT_EQ(req.error(), "");
    EXPECT_FALSE(WebRequest::anyInFlight());
}

TEST_F(WebRequestTest, FailuresAreReportedByKind) {
    struct Case {
        const char* what;
        std::string address;
        std::vector<std::pair<const char*, const char*>> settings;
        Result result;
        // The expected status, 0 where no HTTP answer arrived. The too large body still has 200,
        // as its status came before the limit was hit.
        long code;
    };
    const Case cases[] = {
        {"not found", url("/missing"), {}, Result::ProtocolError, 404},
        {"refused",
         "http://127.0.0.1:" + std::to_string(closedPort()) + "/ok",
         {},
         Result::ConnectionError,
         0},
        {"time-out", url("/slow"), {{"net.timeout", "0.2"}}, Result::ConnectionError, 0},
        {"body too large",
         url("/big"),
         {{"net.max_body_bytes", "1000"}},
         Result::DataProcessingError,
         200},
        {"not http", "file:///etc/passwd", {}, Result::ConnectionError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's settings; otherwise the 0.2 s time-out would also apply to the
        // cases after it.
        Settings::reset();
        for (auto [k, v] : c.settings) Settings::set(k, v);
        WebRequest req = WebRequest::Get(c.address);
        req.Send();
        settle(req);
        ASSERT_TRUE(req.isDone());
        EXPECT_EQ(req.result(), c.result);
        EXPECT_EQ(req.responseCode(), c.code);
        EXPECT_FALSE(req.error().empty());
        if (c.result == Result::ProtocolError) {
            EXPECT_EQ(req.text(), "no such file");
        }
        // A body over the limit is dropped whole: of the 5000 bytes sent against a limit of 1000,
        // not even the first part is kept.
        if (c.result == Result::DataProcessingError) {
            EXPECT_EQ(req.text(), "");
        }
    }
    EXPECT_FALSE(WebRequest::anyInFlight());
}

TEST_F(WebRequestTest, TellsWhetherAllRunningRequestsGoToOneServer) {
    const std::string serverUrl = url("/");
    EXPECT_FALSE(WebRequest::onlyInFlightTo(serverUrl)) << "nothing runs";
    WebRequest first = WebRequest::Get(url("/ok"));  // the server listens before it is stopped
    first.Send();
    settle(first);
    ASSERT_EQ(first.result(), Result::Success);
    WebRequest mine = WebRequest::Get(url("/slow"));
    mine.Send();
    EXPECT_TRUE(WebRequest::onlyInFlightTo(serverUrl));
    // The path counts as well as host and port: /slow does not lie under /other/.
    EXPECT_FALSE(WebRequest::onlyInFlightTo(serverUrl + "other/"));
    {
        // One request to another port is enough to make the answer false. Leaving this block
        // destroys it, and the answer turns true again without an Abort().
        WebRequest other =
            WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
        other.Send();
        EXPECT_FALSE(WebRequest::onlyInFlightTo(serverUrl));
    }
    EXPECT_TRUE(WebRequest::onlyInFlightTo(serverUrl));
    mine.Abort();
    // False again, because with nothing running there is no request that could go to the server.
    EXPECT_FALSE(WebRequest::onlyInFlightTo(serverUrl));
}

TEST_F(WebRequestTest, OfflineFailsAtOnceAndAbortEndsARequest) {
    Settings::set("net.offline", "1");
    WebRequest offline = WebRequest::Get(url("/ok"));
    offline.Send();
    // Checked with no network wait in between, so the failure has to be complete when Send()
    // returns.
    EXPECT_TRUE(offline.isDone());
    EXPECT_EQ(offline.result(), Result::ConnectionError);
    EXPECT_FALSE(WebRequest::anyInFlight());

    Settings::set("net.offline", "0");
    WebRequest slow = WebRequest::Get(url("/slow"));
    slow.Send();
    // Gives the request a moment to get under way; 0.05 s is far below the 3 s that /slow can
    // take.
    WebRequest::waitForNetwork(0.05);
    EXPECT_FALSE(slow.isDone());
    slow.Abort();
    EXPECT_TRUE(slow.isDone());
    EXPECT_EQ(slow.result(), Result::ConnectionError);
    EXPECT_FALSE(WebRequest::anyInFlight());

    {
        WebRequest dropped = WebRequest::Get(url("/slow"));
        dropped.Send();
        // The count is 1, so the offline and aborted requests above have left it although their
        // objects still exist. The closing brace then drops a running request without Abort().
        EXPECT_EQ(WebRequest::inFlightCount(), 1);
    }
    EXPECT_FALSE(WebRequest::anyInFlight());
}

}  // namespace
