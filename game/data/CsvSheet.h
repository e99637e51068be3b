#pragma once
// One CSV sheet of the package sources: a header row of column keys and data
// rows. Quoted fields may hold commas ("5,7" for a list cell); a doubled quote
// inside quotes is a quote. Texts that the package format cannot carry
// (backslashes, quotes, control characters, broken UTF-8) are reported.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PackageFault.h"

namespace game {

class CsvSheet {
  public:
    // name labels the faults (the sheet's top-level key).
    [[nodiscard]] static std::optional<CsvSheet> parse(std::string_view text, std::string name,
                                                       std::vector<PackageFault>& faults);
    [[nodiscard]] static std::optional<CsvSheet> load(const std::filesystem::path& file,
                                                      std::string name,
                                                      std::vector<PackageFault>& faults);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<std::string>& header() const { return header_; }
    [[nodiscard]] const std::vector<std::vector<std::string>>& rows() const { return rows_; }

  private:
    std::string name_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace game
