#pragma once
// The attribution service as a simulation: each client records what it was told.
#include <map>
#include <memory>
#include <string>

#include "services/Attribution.h"
#include "services/AttributionClientSimulated.h"

namespace services {

class AttributionSimulated : public Attribution {
  public:
    AttributionClientSimulated& getInstance(const std::string& apiKey) override;
    // The client for apiKey if one was asked for, else nullptr.
    [[nodiscard]] const AttributionClientSimulated* client(const std::string& apiKey) const;
    [[nodiscard]] std::size_t clientCount() const { return clients_.size(); }

  private:
    std::map<std::string, std::unique_ptr<AttributionClientSimulated>> clients_;
};

}  // namespace services
