#pragma once
// The bundled package as text, and variants of it broken in one place.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/BundledPackage.h"

inline const std::string& bundledPackageText() {
    static const std::string text = game::BundledPackage::build().text;
    return text;
}

inline std::string editedPackage(const std::function<void(nlohmann::ordered_json&)>& edit) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(bundledPackageText());
    edit(doc);
    return doc.dump();
}
