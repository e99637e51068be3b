/*
 * Owns the one attribution service and builds the simulation on first use if none was installed.
 */
#include "services/Attribution.h"
#include "services/SettingsTable.h"

#include "engine/platform/Settings.h"
#include "services/AttributionSimulated.h"

namespace services {
namespace {
std::unique_ptr<Attribution>& slot() {
    static std::unique_ptr<Attribution> s;
    return s;
}
}  // namespace

// Keys, defaults and secrecy come from the one settings table.
void Attribution::registerSettings() {
    SettingsTable::install();
}

Attribution& Attribution::instance() {
    if (!slot()) {
        registerSettings();
        slot() = std::make_unique<AttributionSimulated>();
    }
    return *slot();
}

// Destroys the previous service, so references obtained from instance() become invalid. After a
// null service, the next instance() builds the simulation.
void Attribution::install(std::unique_ptr<Attribution> service) {
    slot() = std::move(service);
}

void Attribution::resetInstance() {
    slot().reset();
}

}  // namespace services
