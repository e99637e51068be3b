/*
 * Owns the single app-events service. instance() fills an empty slot with the simulation, so it
 * also works after a reset or after installing a null pointer.
 */
#include "services/SocialAppEvents.h"

#include "services/SocialAppEventsSimulated.h"

namespace services {
namespace {
std::unique_ptr<SocialAppEvents>& slot() {
    static std::unique_ptr<SocialAppEvents> s;
    return s;
}
}  // namespace

SocialAppEvents& SocialAppEvents::instance() {
    if (!slot()) slot() = std::make_unique<SocialAppEventsSimulated>();
    return *slot();
}

void SocialAppEvents::install(std::unique_ptr<SocialAppEvents> service) {
    slot() = std::move(service);
}

void SocialAppEvents::resetInstance() {
    slot().reset();
}

}  // namespace services
