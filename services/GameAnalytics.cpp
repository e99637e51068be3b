/*
 * Passes the static accessors to one shared slot, which makes a GameAnalyticsSimulated on first
 * use unless install has put another service there.
 */
#include "services/GameAnalytics.h"

#include "services/GameAnalyticsSimulated.h"
#include "services/ServiceSlot.h"

namespace services {

using Slot = ServiceSlot<GameAnalytics, GameAnalyticsSimulated>;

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
