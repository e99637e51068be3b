#pragma once
// Builds the data package's JSON text from its CSV sheets: one file per sheet,
// named after the sheet's top-level key ("dataPac_DaysA.csv"), whose header row
// holds the column keys, plus "settings.csv" with the columns key and value.
// Every cell becomes a JSON text; the built package is then checked by
// PackageValidator, so a clean result is a package the game reads as meant.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PackageFault.h"
#include "game/data/PackageLayout.h"

namespace game {

class PackageBuilder {
  public:
    struct Result {
        std::string text;  // the package (also when faulty, for inspection)
        std::vector<PackageFault> faults;
        [[nodiscard]] bool ok() const { return faults.empty(); }
    };

    static constexpr std::string_view kSettingsFile = "settings.csv";

    [[nodiscard]] static Result build(const std::filesystem::path& sheetsDir, bool pretty = false);
    [[nodiscard]] static std::string fileName(const PackageSheet& sheet);
};

}  // namespace game
