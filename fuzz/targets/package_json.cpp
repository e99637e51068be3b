// Feeds arbitrary bytes to the data package reader, the validator and the
// loader: none may crash, hang or read out of bounds, whatever the input.
#include "fuzz/FuzzTarget.h"
#include "game/data/DataCode.h"
#include "game/data/PackageJson.h"
#include "game/data/PackageLayout.h"
#include "game/data/PackageLoader.h"
#include "game/data/PackageValidator.h"

GLOWFIX_FUZZ_TARGET(package_json) {
    const std::string_view body = fuzz::textOf(bytes, size);
    (void)game::PackageValidator::validate(body);
    game::PackageJson::Result read = game::PackageJson::read(body, 1u << 20);
    if (!read.ok()) return 0;
    game::DataCode data;
    for (const game::PackageSheet& sheet : game::PackageLayout::daySheets()) {
        const nlohmann::json* sheetObject = game::PackageLoader::findSheet(read.doc, sheet);
        if (!sheetObject) break;
        for (int row = 0; row < sheet.rows; ++row)
            (void)game::PackageLoader::copyRow(*sheetObject, sheet, row, data);
    }
    int count = 0;
    if (game::PackageLoader::copyUnitSheets(read.doc, data, count))
        (void)game::PackageLoader::readSettings(read.doc, data);
    for (const char* sheet : {"A", "B", "DEV", "DEBUG"}) {
        data.USE_SHEET = sheet;
        for (int d = 0; d < 41; ++d)
            for (int s = 0; s < 9; ++s) (void)data.getDataDays_Game(d, s);
        (void)data.getDataIdleInfo_FloorOPenBedMoney(3, 2);
    }
    return 0;
}
