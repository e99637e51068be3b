#pragma once
// The outside services a booted game talks to, simulated for the life of one
// object: analytics that write nothing and an ad service; gone with the object.
#include <memory>

#include "services/AdMediation.h"
#include "services/AdMediationSimulated.h"
#include "services/Analytics.h"
#include "services/AnalyticsSimulated.h"

namespace testing_support {

class SimulatedServices {
  public:
    SimulatedServices() {
        auto analytics = std::make_unique<services::AnalyticsSimulated>();
        analytics->setOutputPath("");
        services::Analytics::install(std::move(analytics));
        services::AdMediation::install(std::make_unique<services::AdMediationSimulated>());
    }
    SimulatedServices(const SimulatedServices&) = delete;
    SimulatedServices& operator=(const SimulatedServices&) = delete;
    ~SimulatedServices() {
        services::AdMediation::resetInstance();
        services::Analytics::resetInstance();
    }
};

}  // namespace testing_support
