#include "game/data/PackageJson.h"

#include <algorithm>

#include "engine/core/StrictJson.h"
#include "engine/platform/Settings.h"

namespace game {

std::size_t PackageJson::maxBytes() {
    int configured = engine::Settings::getInt(kMaxBytesSetting, 0);
    return configured > 0 ? static_cast<std::size_t>(configured) : kDefaultMaxBytes;
}

std::string PackageJson::removeBackslashes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '\\'; });
    return out;
}

bool PackageJson::nestingWithin(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inText = false;
    for (char c : text) {
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            continue;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

PackageJson::Result PackageJson::read(std::string_view body, std::size_t limit) {
    Result result;
    if (body.size() > limit) {
        result.refusal = Refusal::TooLarge;
        return result;
    }
    std::string text = removeBackslashes(body);
    if (!nestingWithin(text, kMaxDepth)) {
        result.refusal = Refusal::TooDeep;
        return result;
    }
    result.doc = engine::StrictJson::parse(text);
    if (result.doc.is_discarded())
        result.refusal = Refusal::NotJson;
    else if (!result.doc.is_object())
        result.refusal = Refusal::NotObject;
    if (!result.ok()) result.doc = nullptr;
    return result;
}

std::string_view PackageJson::describe(Refusal refusal) {
    switch (refusal) {
        case Refusal::None:
            return "ok";
        case Refusal::TooLarge:
            return "larger than the package size limit";
        case Refusal::TooDeep:
            return "nested deeper than a package can be";
        case Refusal::NotJson:
            return "not JSON";
        case Refusal::NotObject:
            return "not a JSON object";
    }
    return "unknown";
}

}  // namespace game
