/*
 * Turns CSV text into a header and rows, and collects what is wrong with it as faults for the
 * caller. Loading reads the file's bytes and passes them to the parser, which splits them into
 * records and then checks each key, field count and cell. A sheet is returned only if no fault was
 * found. Faults are appended to the caller's list, so several sheets can share one.
 */
#include "game/data/CsvSheet.h"

#include <fstream>
#include <sstream>

namespace game {

namespace {
using Record = std::vector<std::string>;

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        // Lead bytes 0xC0, 0xC1 and above 0xF4, and continuation bytes without a lead, fall
        // through to the refusal in the last branch.
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0x80)
            return false;
        // Keeps the reads below inside the text: a lead byte with extra 2 and only two bytes left,
        // itself included, is refused.
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// What the package format cannot carry in a text, or empty when the cell is fine.
std::string cellProblem(std::string_view cell) {
    for (char c : cell) {
        if (c == '\\') return "holds a backslash, which the game removes";
        if (c == '"') return "holds a double quote, which the package cannot carry";
        // The cast matters where char is signed, as UTF-8 bytes would be negative there and count
        // as control characters. Line breaks and tabs inside quoted cells end up here too.
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    }
    if (!validUtf8(cell)) return "is not valid UTF-8";
    return {};
}

// Splits the text into records; false on an unterminated quote (line reported).
bool splitRecords(std::string_view text, std::vector<Record>& records, std::vector<int>& lines,
                  int& badLine) {
    Record record;
    std::string field;
    bool quoted = false;
    // Set by a quote or a comma, so that a record whose fields are all empty can be told from a
    // blank line.
    bool any = false;
    int line = 1;
    int recordLine = 1;
    auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        // An empty line is dropped, but a line holding just "" sets any and stays as a record with
        // one empty field.
        bool blank = record.size() == 1 && record[0].empty() && !any;
        if (!blank) {
            records.push_back(std::move(record));
            lines.push_back(recordLine);
        }
        record.clear();
        any = false;
        // The caller has already counted the line break, so this is the line where the next record
        // starts.
        recordLine = line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one quote character, and both are consumed.
            // It must be tested before the closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            endField();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line break, otherwise the line numbers in faults would run
            // ahead.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    if (quoted) {
        badLine = recordLine;
        return false;
    }
    // Keeps a last record that has no line break after it.
    if (!field.empty() || !record.empty() || any) endRecord();
    return true;
}
}  // namespace

std::optional<CsvSheet> CsvSheet::parse(std::string_view text, std::string name,
                                        std::vector<PackageFault>& faults) {
    // Left in place, the mark would become part of the first column key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // byte-order mark
    std::vector<Record> records;
    std::vector<int> lines;
    int badLine = 0;
    if (!splitRecords(text, records, lines, badLine)) {
        faults.push_back({name, -1, "", "unterminated quote from line " + std::to_string(badLine)});
        return std::nullopt;
    }
    if (records.empty()) {
        faults.push_back({name, -1, "", "no header row"});
        return std::nullopt;
    }
    CsvSheet sheet;
    sheet.name_ = std::move(name);
    // The header record is moved out, so the loop over data rows starts at 1.
    sheet.header_ = std::move(records.front());
    bool good = true;
    for (const std::string& key : sheet.header_) {
        std::string problem = cellProblem(key);
        if (problem.empty() && !key.empty()) continue;
        faults.push_back(
            {sheet.name_, -1, key, problem.empty() ? "empty column key" : "column key " + problem});
        good = false;
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        // Rows count from 0 after the header, and blank lines have no number. Faults that belong
        // to no data row carry -1.
        int row = static_cast<int>(r) - 1;
        if (records[r].size() != sheet.header_.size()) {
            faults.push_back({sheet.name_, row, "",
                              "line " + std::to_string(lines[r]) + " has " +
                                  std::to_string(records[r].size()) + " fields, the header " +
                                  std::to_string(sheet.header_.size())});
            good = false;
            // Skipping the cell checks keeps header_[c] in range when a row has more fields than
            // the header.
            continue;
        }
        for (std::size_t c = 0; c < records[r].size(); ++c) {
            std::string problem = cellProblem(records[r][c]);
            if (problem.empty()) continue;
            faults.push_back({sheet.name_, row, sheet.header_[c], "cell " + problem});
            good = false;
        }
        sheet.rows_.push_back(std::move(records[r]));
    }
    // Checked only at the end, so one pass reports the faults of all rows.
    if (!good) return std::nullopt;
    return sheet;
}

std::optional<CsvSheet> CsvSheet::load(const std::filesystem::path& file, std::string name,
                                       std::vector<PackageFault>& faults) {
    // Binary mode leaves the bytes as they are, since the splitter handles the line endings
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        faults.push_back({name, -1, "", "cannot read " + file.string()});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), std::move(name), faults);
}

}  // namespace game
