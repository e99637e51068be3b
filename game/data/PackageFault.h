#pragma once
// One fault found in a data package or its sheets: where (sheet, row, key) and what.
#include <string>

namespace game {

struct PackageFault {
    std::string sheet;  // top-level key or sheet file; empty for the document itself
    int row = -1;       // -1 when the fault is not in a row
    std::string key;    // column or setting key; empty when none applies
    std::string message;

    // "dataPac_DaysA element3 Play1: play kind 12 outside 0..9"
    [[nodiscard]] std::string toString() const {
        std::string where = sheet;
        auto add = [&where](const std::string& part) {
            if (!where.empty()) where += ' ';
            where += part;
        };
        if (row >= 0) add("element" + std::to_string(row));
        if (!key.empty()) add(key);
        return where.empty() ? message : where + ": " + message;
    }
};

}  // namespace game
