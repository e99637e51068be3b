/*
 * Forwards the static accessors to one shared slot, which creates the simulated service when
 * instance() finds nothing installed.
 */
#include "services/GameAnalytics.h"

#include "services/ServiceSlot.h"
#include "services/SimulatedGameAnalytics.h"

namespace services {

using Slot = ServiceSlot<GameAnalytics, SimulatedGameAnalytics>;

GameAnalytics& GameAnalytics::instance() {
    return Slot::get();
}
void GameAnalytics::install(std::unique_ptr<GameAnalytics> service) {
    Slot::install(std::move(service));
}
void GameAnalytics::resetInstance() {
    Slot::reset();
}

}  // namespace services
