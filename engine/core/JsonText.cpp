/*
 * Reads and writes JSON text under limits. readFile loads a bounded file, and parseObject checks
 * size and nesting before parsing, so oversized or deeply nested text never reaches the parser.
 * Refusals come back as values that describe turns into words.
 */
#include "engine/core/JsonText.h"

#include "engine/core/StrictJson.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

std::string JsonText::dump(const nlohmann::json& value, int indent) {
    // Invalid UTF-8 is replaced instead of making dump throw.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonText::nestingWithin(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    for (char c : text) {
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote doesn't end the
            // string and brackets inside strings don't count.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes and "[[[" fails at the third bracket.
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Surplus closing brackets are ignored here, as this scan judges depth, not syntax.
            --depth;
        }
    }
    return true;
}

JsonText::Result JsonText::parseObject(std::string_view text, std::size_t maxBytes) {
    Result result;
    if (text.size() > maxBytes)
        result.refusal = Refusal::TooLarge;
    else if (!nestingWithin(text, kMaxDepth))
        result.refusal = Refusal::TooDeep;
    if (!result.ok()) return result;
    result.doc = StrictJson::parse(text);
    if (result.doc.is_discarded())
        result.refusal = Refusal::NotJson;
    else if (!result.doc.is_object())
        result.refusal = Refusal::NotObject;
    // A refused result carries a null document, even if the text parsed as, say, an array.
    if (!result.ok()) result.doc = nullptr;
    return result;
}

std::string_view JsonText::describe(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return "ok";
        case Refusal::TooLarge:
            return "larger than the size limit";
        case Refusal::TooDeep:
            return "nested too deeply";
        case Refusal::NotJson:
            return "not JSON";
        case Refusal::NotObject:
            return "not a JSON object";
    }
    return "unknown";
}

std::optional<std::string> JsonText::readFile(const std::string& path, std::size_t maxBytes,
                                              std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    // Reading stops once the text passes the limit, so a huge file costs at most about one extra
    // buffer. A file of exactly maxBytes is accepted.
    while (text.size() <= maxBytes) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    // A short read means either the end or an error; only this check tells them apart.
    if (std::ferror(file.get())) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (text.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
