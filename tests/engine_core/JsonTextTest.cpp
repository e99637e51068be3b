// Outside JSON in and out: any bytes are written, no input crashes the reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/JsonText.h"

using engine::JsonText;

namespace {

// Builds depth openers followed by as many closers: nested('[', ']', 2) gives "[[]]".
std::string nested(char open, char close, std::size_t depth) {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonTextTest, WritesTextThatIsNotUtf8WithReplacementCharacters) {
    // A lone 0xe9 followed by '<' is a broken UTF-8 sequence, and 0xff occurs nowhere in UTF-8.
    // The library's plain dump() throws on such bytes by default; here each must become U+FFFD,
    // the bytes ef bf bd.
    const nlohmann::json line = {{"text", "<html>caf\xe9</html>"}, {"url", "x?optout=\xff"}};
    std::string text;
    ASSERT_NO_THROW(text = JsonText::dump(line));
    EXPECT_NE(text.find("caf\xef\xbf\xbd"), std::string::npos) << text;
    EXPECT_TRUE(nlohmann::json::accept(text)) << "the output is valid JSON again";
}

TEST(JsonTextTest, RefusesWhatIsTooLargeTooDeepOrNoObject) {
    struct Case {
        std::string text;
        JsonText::Refusal refusal;
    };
    // The pair at 33 and 32 brackets fixes both the limit and the order of checks: 33 is too deep,
    // while 32 passes the depth check and is then refused for being an array. The last text
    // exceeds the size limit by the ten bytes around its padding.
    const Case cases[] = {
        {R"({"a":{"b":[1,2,{"c":"d"}]}})", JsonText::Refusal::None},
        {"{\"a\":" + nested('[', ']', 20000) + "}", JsonText::Refusal::TooDeep},
        {"{\"a\":" + std::string(100000, '{'), JsonText::Refusal::TooDeep},
        {nested('[', ']', 33), JsonText::Refusal::TooDeep},
        {nested('[', ']', 32), JsonText::Refusal::NotObject},
        // Brackets and escaped quotes inside a text are no nesting.
        {R"({"a":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         JsonText::Refusal::None},
        {"{\"a\":1", JsonText::Refusal::NotJson},
        {"{\"a\":\"\xff\"}", JsonText::Refusal::NotJson},
        {"{\"pad\":\"" + std::string(JsonText::kDefaultMaxBytes, 'x') + "\"}",
         JsonText::Refusal::TooLarge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonText::parseObject(c.text).refusal, c.refusal) << c.text.substr(0, 60);
}

TEST(JsonTextTest, ReadsAFileOnlyUpToItsLimit) {
    std::string error;
    // This device never ends, so the reader has to stop by counting bytes; waiting for the end of
    // the file would hang.
    EXPECT_FALSE(JsonText::readFile("/dev/zero", 1000, error).has_value());
    EXPECT_NE(error.find("larger than 1000"), std::string::npos) << error;

    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    EXPECT_FALSE(JsonText::readFile(dir.string(), 1000, error).has_value()) << "a directory";
    EXPECT_FALSE(JsonText::readFile((dir / "no-such-glowfix-file").string(), 1000, error));

    // The process id keeps test processes running side by side from sharing a file.
    const std::filesystem::path file = dir / ("glowfix-jsontext-" + std::to_string(::getpid()));
    std::ofstream(file) << "{\"a\":1}";
    // The text is seven bytes long, so a limit of 7 still admits it and 6 does not: the limit is
    // inclusive.
    std::optional<std::string> text = JsonText::readFile(file.string(), 7, error);
    ASSERT_TRUE(text.has_value()) << error;
    EXPECT_EQ(*text, "{\"a\":1}");
    EXPECT_FALSE(JsonText::readFile(file.string(), 6, error).has_value());
    std::filesystem::remove(file);
}

}  // namespace
