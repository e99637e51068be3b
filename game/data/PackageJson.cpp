/*
 * Turns package text into a JSON object in three steps: the size check, the removal of backslashes
 * and the shared parser, whose refusals are passed on and put into words here.
 */
#include "game/data/PackageJson.h"

#include <algorithm>

#include "engine/core/StrictJson.h"
#include "engine/platform/Settings.h"

namespace game {

std::size_t PackageJson::maxBytes() {
    // Zero, the fallback, and negative values both select the default limit.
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

PackageJson::Result PackageJson::read(std::string_view body, std::size_t limit) {
    // The raw size counts, backslashes included, so an oversized body is refused before it is
    // copied.
    if (body.size() > limit) return Result{nullptr, Refusal::TooLarge};
    return engine::JsonText::parseObject(removeBackslashes(body), limit);
}

std::string_view PackageJson::describe(Refusal refusal) {
    switch (refusal) {
        case Refusal::TooLarge:
            return "larger than the package size limit";
        case Refusal::TooDeep:
            return "nested deeper than a package can be";
        default:
            return engine::JsonText::describe(refusal);
    }
}

}  // namespace game
