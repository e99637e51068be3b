// The loopback package server: a folder and texts in memory, nothing else.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apps/glowfix/PackageServer.h"
#include "engine/platform/WebRequest.h"

namespace {

namespace fs = std::filesystem;

engine::WebRequest fetch(const std::string& url) {
    engine::WebRequest req = engine::WebRequest::Get(url);
    req.Send();
    for (int i = 0; i < 100 && !req.isDone(); ++i) engine::WebRequest::waitForNetwork(0.1);
    return req;
}

TEST(PackageServer, ServesAFolderAndTextsInMemoryOnLoopback) {
    fs::path root = fs::temp_directory_path() / ("glowfix_serve_" + std::to_string(::getpid()));
    fs::create_directories(root / "glowfix");
    std::ofstream(root / "glowfix" / "data_idle_v7.json") << "{\"from\":\"folder\"}";
    std::ofstream(root.parent_path() / "outside.txt") << "secret";

    glowfix::PackageServer server;
    ASSERT_TRUE(server.setRoot(root));
    EXPECT_FALSE(glowfix::PackageServer().setRoot(root / "missing"));
    server.addFile("/memory.json", "{\"from\":\"memory\"}");
    ASSERT_GT(server.start(0), 0);
    EXPECT_EQ(server.url("/x").rfind("http://127.0.0.1:", 0), 0u);

    auto folder = fetch(server.url("/glowfix/data_idle_v7.json?t=20240101000000"));
    EXPECT_EQ(folder.result(), engine::WebRequest::Result::Success);
    EXPECT_EQ(folder.text(), "{\"from\":\"folder\"}");
    EXPECT_EQ(fetch(server.url("/memory.json")).text(), "{\"from\":\"memory\"}");
    EXPECT_EQ(fetch(server.url("/nothing.json")).responseCode(), 404);
    EXPECT_NE(fetch(server.url("/../outside.txt")).text(), "secret");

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
    std::string big(200000, 'a');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    server.addFile("/big.json", big);
    ASSERT_GT(server.start(0), 0);
    httplib::Client client("127.0.0.1", server.port());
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
    const auto head = client.Head("/big.json");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

}  // namespace
