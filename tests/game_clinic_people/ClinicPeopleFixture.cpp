/*
 * Fills the fixture's DataCode from the bundled package: build it, parse its text, copy the unit
 * sheets, then read the settings, stopping at the first failure.
 */
#include "tests/game_clinic_people/ClinicPeopleFixture.h"

#include <nlohmann/json.hpp>

#include "game/data/BundledPackage.h"
#include "game/data/PackageLoader.h"

void ClinicPeopleFixture::loadClinicTables() {
    const game::PackageBuilder::Result built = game::BundledPackage::build();
    ASSERT_TRUE(built.ok());
    const nlohmann::json doc = nlohmann::json::parse(built.text);
    int count = 0;
    ASSERT_TRUE(game::PackageLoader::copyUnitSheets(doc, *data, count));
    ASSERT_TRUE(game::PackageLoader::readSettings(doc, *data));
}
