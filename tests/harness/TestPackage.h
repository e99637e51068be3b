#pragma once
// The bundled package as tests change and read it. The JSON library stays in
// the .cpp, so the fixtures that use these stay light.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {
class DataCode;
}  // namespace game

namespace testing_support {

using PackageEdit = std::function<void(nlohmann::ordered_json&)>;

// The bundled package parsed, changed by `edit` when there is one, and written back.
[[nodiscard]] std::string editedBundledPackage(const PackageEdit& edit);

// Sets one cell of row `row` of a sheet ("dataPac_DaysA", "element3", "Vip").
void setCell(nlohmann::ordered_json& doc, const std::string& sheet, int row,
             const std::string& column, const std::string& value);

// Every day of sheet A holds only the spots play.
void spotsOnly(nlohmann::ordered_json& doc);

// Copies the bundled package's unit sheets and settings into `data`, as the
// download does; says what failed, empty when all went in.
[[nodiscard]] std::string copyBundledTables(game::DataCode& data);

}  // namespace testing_support
