// The loopback package server: a folder and texts in memory, nothing else.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "apps/glowfix/GuardedHttpServer.h"
#include "apps/glowfix/PackageServer.h"
#include "engine/platform/WebRequest.h"

namespace {

namespace fs = std::filesystem;

// Sends a GET and drives the network for up to 100 rounds of 0.1 seconds. After that the request
// is returned even if it is unfinished, so callers must check its result, code or text.
engine::WebRequest fetch(const std::string& url) {
    engine::WebRequest req = engine::WebRequest::Get(url);
    req.Send();
    for (int i = 0; i < 100 && !req.isDone(); ++i) engine::WebRequest::waitForNetwork(0.1);
    return req;
}

TEST(PackageServer, ServesAFolderAndTextsInMemoryOnLoopback) {
    fs::path root = fs::temp_directory_path() / ("glowfix_serve_" + std::to_string(::getpid()));
    fs::create_directories(root / "glowfix");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the server reads it.
    std::ofstream(root / "glowfix" / "data_idle_v7.json") << "{\"from\":\"folder\"}";
    // Lies in the parent of the served folder, exactly where the "/../outside.txt" request below
    // would lead if the path were followed.
    std::ofstream(root.parent_path() / "outside.txt") << "secret";

    glowfix::PackageServer server;
    ASSERT_TRUE(server.setRoot(root));
    // Tried on a separate, temporary server, so the root set above stays in force for the requests
    // that follow.
    EXPECT_FALSE(glowfix::PackageServer().setRoot(root / "missing"));
    server.addFile("/memory.json", "{\"from\":\"memory\"}");
    ASSERT_GT(server.start(0), 0);
    EXPECT_EQ(server.url("/x").rfind("http://127.0.0.1:", 0), 0u);

    // The stamp the game adds to its address must not become part of the file name that is looked
    // up.
    auto folder = fetch(server.url("/glowfix/data_idle_v7.json?t=20240101000000"));
    EXPECT_EQ(folder.result(), engine::WebRequest::Result::Success);
    EXPECT_EQ(folder.text(), "{\"from\":\"folder\"}");
    EXPECT_EQ(fetch(server.url("/memory.json")).text(), "{\"from\":\"memory\"}");
    EXPECT_EQ(fetch(server.url("/nothing.json")).responseCode(), 404);
    EXPECT_NE(fetch(server.url("/../outside.txt")).text(), "secret");

    // Taken while the server still runs, so that the request after stop() goes to the port that
    // was really in use.
    const std::string url = server.url("/memory.json");
    server.stop();
    EXPECT_FALSE(server.running());
    EXPECT_EQ(fetch(url).result(), engine::WebRequest::Result::ConnectionError);
    fs::remove_all(root);
    fs::remove(root.parent_path() / "outside.txt");
}

// Compressing costs more than it saves on loopback: a client that offers every
// encoding still gets the text as it is.
TEST(PackageServer, AnswersTextsInMemoryUncompressed) {
    glowfix::PackageServer server;
    // Long runs of the same letter compress very well, so a server that compressed at all would
    // have good reason to do it here.
    std::string big(200000, 'a');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    server.addFile("/big.json", big);
    ASSERT_GT(server.start(0), 0);
    httplib::Client client("127.0.0.1", server.port());
    // Otherwise the client could unpack a compressed reply itself, and the body comparison would
    // pass all the same.
    client.set_decompress(false);
    for (const char* offered : {"br, gzip, deflate", "gzip", ""}) {
        const httplib::Headers headers = {{"Accept-Encoding", offered}};
        const auto res = client.Get("/big.json", headers);
        ASSERT_TRUE(res) << offered;
        EXPECT_EQ(res->status, 200) << offered;
        EXPECT_FALSE(res->has_header("Content-Encoding")) << offered;
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json") << offered;
        EXPECT_EQ(res->body, big) << offered;
    }
    // HEAD must succeed for a text in memory and bring headers only.
    const auto head = client.Head("/big.json");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

// A client that speaks bytes, not HTTP: slow, idle or oversized on purpose.
class RawClient {
  public:
    // A failed connect does not throw; it is only recorded, so tests assert connected() before
    // they rely on the socket.
    explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    // The destructor closes the descriptor, so a copy would close it a second time, by then
    // perhaps another socket's number.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { ::close(fd_); }

    [[nodiscard]] bool connected() const { return connected_; }
    bool send(const std::string& bytes) {
        // MSG_NOSIGNAL matters once the server has hung up: a plain send could raise SIGPIPE and
        // end the whole test process. A partial send also counts as failure.
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // What the server sent within waitMs; empty when it closed or sent nothing.
    std::string receive(int waitMs) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout returns here and leaves closed_ as it was, so an empty result alone does not
        // mean that the server hung up.
        if (::poll(&p, 1, waitMs) <= 0) return {};
        char buffer[512];
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // Zero bytes is an orderly close, a negative count an error; both count as closed. Only
        // this line sets the flag, so a loop that waits for closed() must keep calling receive().
        closed_ = n <= 0;
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }
    [[nodiscard]] bool closed() const { return closed_; }

  private:
    int fd_;
    bool connected_ = false;
    bool closed_ = false;
};

// A folder with what a server must never hand out beside what it must.
class ServedFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/glowfix-served-XXXXXX";
        base_ = mkdtemp(pattern);
        root_ = base_ / "root";
        fs::create_directories(root_ / "glowfix");
        fs::create_directories(root_ / "sub" / ".git");
        fs::create_directories(base_ / "elsewhere");
        std::ofstream(root_ / "glowfix" / "data.json") << "{\"served\":\"yes\"}";
        std::ofstream(root_ / ".env") << "SECRET=1";
        std::ofstream(root_ / "sub" / ".git" / "config") << "secret";
        std::ofstream(base_ / "outside.txt") << "secret";
        std::ofstream(base_ / "elsewhere" / "file.txt") << "secret";
        // The names of the links tell nothing about their targets. Two lead out of the root, one
        // to a file that may be served, and one, under a plain name, to the dotfile .env. A check
        // of the requested path alone would let the wrong ones through; the resolved target has to
        // decide.
        fs::create_symlink(base_ / "outside.txt", root_ / "link_out.txt");
        fs::create_symlink(base_ / "elsewhere", root_ / "linkdir");
        fs::create_symlink(root_ / "glowfix" / "data.json", root_ / "link_in.json");
        fs::create_symlink(root_ / ".env", root_ / "link_env.txt");
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_, root_;
};

struct FolderCase {
    const char* path;
    bool served;
};

TEST_F(ServedFolderTest, ServesOnlyRegularFilesReallyInsideTheFolderAndNoDotfiles) {
    const FolderCase cases[] = {
        {"/glowfix/data.json", true},
        {"/link_in.json", true},
        {"/.env", false},
        {"/sub/.git/config", false},
        {"/link_out.txt", false},
        {"/linkdir/file.txt", false},
        {"/link_env.txt", false},
        {"/../outside.txt", false},
        {"/glowfix/../../outside.txt", false},
        {"/glowfix", false},
        {"/", false},
        {"/missing.json", false},
    };
    glowfix::PackageServer server;
    ASSERT_TRUE(server.setRoot(root_));
    ASSERT_GT(server.start(0), 0);
    for (const FolderCase& c : cases) {
        engine::WebRequest answer = fetch(server.url(c.path));
        // A refused path gets the same 404 as a missing one, so the answer does not reveal that a
        // hidden file exists.
        EXPECT_EQ(answer.responseCode(), c.served ? 200 : 404) << c.path;
        EXPECT_EQ(answer.text().find("secret") == std::string::npos &&
                      answer.text().find("SECRET") == std::string::npos,
                  true)
            << c.path;
    }
    // A NUL ends the name for the file system: "data.json\0.txt" must not become data.json.
    glowfix::ServedFolder folder;
    // Asks the lookup directly, without HTTP in between, and first confirms that the plain name is
    // found, so the refusal after it is due to the NUL.
    ASSERT_TRUE(folder.setRoot(root_));
    EXPECT_TRUE(folder.find("/glowfix/data.json").has_value());
    // The length is given because a string_view made from the bare literal would end at the NUL
    // and test the plain name: 18 characters, the NUL and ".txt" make 23.
    EXPECT_FALSE(folder.find(std::string_view("/glowfix/data.json\0.txt", 23)).has_value());
    EXPECT_EQ(fetch(server.url("/glowfix/data.json%00.txt")).responseCode(), 404);
}

// Changes the request time alone; the other limits keep their defaults.
glowfix::ConnectionLimits limitsWithRequestTime(std::chrono::milliseconds time) {
    glowfix::ConnectionLimits limits;
    limits.requestTime = time;
    return limits;
}

TEST(PackageServerLimits, ARequestTrickledByteByByteIsCutOffAtTheRequestTime) {
    glowfix::PackageServer server(limitsWithRequestTime(std::chrono::milliseconds(500)));
    server.addFile("/p.json", "{}");
    ASSERT_GT(server.start(0), 0);
    RawClient slow(server.port());
    ASSERT_TRUE(slow.connected());
    // Only the request line is sent. The blank line that ends the headers never follows, so the
    // server cannot treat the request as complete.
    slow.send("GET /p.json HTTP/1.1\r\n");
    const auto start = std::chrono::steady_clock::now();
    // A byte goes out about every 100 ms, so a timeout that started again with each byte would
    // never reach 500 ms. Only a limit on the whole request ends this; 100 rounds bound the loop
    // if it does not.
    for (int i = 0; i < 100 && !slow.closed(); ++i) {
        slow.send("X");
        (void)slow.receive(100);
    }
    EXPECT_TRUE(slow.closed());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(PackageServerLimits, ABodyOverTheCapIsRefusedWithoutWaitingForAllOfIt) {
    glowfix::PackageServer server(limitsWithRequestTime(std::chrono::milliseconds(500)));
    ASSERT_GT(server.start(0), 0);
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // Announces a billion bytes, of which only 4096 are sent, so the 413 has to be decided from
    // the announced length or an early part of the body.
    client.send("POST /p.json HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\n\r\n");
    client.send(std::string(4096, 'a'));
    std::string answer;
    for (int i = 0; i < 50 && answer.empty() && !client.closed(); ++i) answer = client.receive(100);
    // rfind with position 0 looks only at the start, so this checks that the answer begins with
    // the 413 status line.
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
}

TEST(PackageServerLimits, RealRequestsAreAnsweredWhileAHundredSlowOrIdleClientsWait) {
    glowfix::PackageServer server(limitsWithRequestTime(std::chrono::seconds(6)));
    server.addFile("/p.json", "{\"ok\":\"1\"}");
    ASSERT_GT(server.start(0), 0);
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(std::make_unique<RawClient>(server.port()));
        ASSERT_TRUE(crowd.back()->connected());
        // Odd clients send headers without the closing blank line and even ones send nothing,
        // which gives fifty slow and fifty idle connections.
        if (i % 2) crowd.back()->send("GET /p.json HTTP/1.1\r\nHost: x\r\n");
    }
    for (int i = 0; i < 5; ++i) {
        engine::WebRequest req = engine::WebRequest::Get(server.url("/p.json"));
        req.Send();
        // Far below the crowd's request time: an answer here came past them.
        for (int k = 0; k < 30 && !req.isDone(); ++k) engine::WebRequest::waitForNetwork(0.1);
        ASSERT_TRUE(req.isDone()) << "request " << i;
        EXPECT_EQ(req.text(), "{\"ok\":\"1\"}");
    }
    crowd.clear();
}

}  // namespace
