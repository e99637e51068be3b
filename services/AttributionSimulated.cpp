/*
 * Hands out one simulated client per key, created on the first request and owned by the map, so
 * the returned references stay valid.
 */
#include "services/AttributionSimulated.h"

namespace services {

AttributionClientSimulated& AttributionSimulated::getInstance(const std::string& apiKey) {
    auto& client = clients_[apiKey];
    if (!client) client = std::make_unique<AttributionClientSimulated>();
    return *client;
}

const AttributionClientSimulated* AttributionSimulated::client(const std::string& apiKey) const {
    auto it = clients_.find(apiKey);
    return it == clients_.end() ? nullptr : it->second.get();
}

}  // namespace services
