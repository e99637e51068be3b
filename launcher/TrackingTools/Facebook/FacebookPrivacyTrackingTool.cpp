/*
 * Applies the consent decision to the social app-events service, at once when it is ready and
 * otherwise from its initialisation callback. Both paths run through Opt, which sets the flags
 * before it activates the app. Init returns a completed task either way, so its completion does
 * not prove that the decision has taken effect.
 */
#include "launcher/TrackingTools/Facebook/FacebookPrivacyTrackingTool.h"

#include "engine/core/Debug.h"
#include "services/SocialAppEvents.h"

namespace KV::PTT {

engine::Task<void> FacebookPrivacyTrackingTool::Init(bool isOptIn) {
    services::SocialAppEvents& social = services::SocialAppEvents::instance();
    if (social.isInitialized()) {
        Opt(isOptIn);
    } else {
        // The callback holds a weak pointer, so a tool destroyed before it runs is skipped. The
        // tool must be owned by a shared_ptr, or this pointer is empty from the start.
        std::weak_ptr<FacebookPrivacyTrackingTool> self = weak_from_this();
        social.init([self, isOptIn] {
            if (auto tool = self.lock()) tool->Opt(isOptIn);
        });
    }
    return engine::CompletedTask();
}

void FacebookPrivacyTrackingTool::Opt(bool isOptIn) {
    if (isOptIn)
        OptIn();
    else
        OptOut();
    services::SocialAppEvents::instance().activateApp();
}

void FacebookPrivacyTrackingTool::OptIn() {
    engine::Debug::Log("#KVL : FacebookOptIn");
    services::SocialAppEvents& social = services::SocialAppEvents::instance();
    social.setAutoLogAppEventsEnabled(true);
    social.setDataProcessingOptions({});
}

void FacebookPrivacyTrackingTool::OptOut() {
    engine::Debug::Log("#KVL : FacebookOptOut");
    services::SocialAppEvents& social = services::SocialAppEvents::instance();
    social.setAutoLogAppEventsEnabled(false);
    social.setDataProcessingOptions({"LDU"}, 0, 0);
}

}  // namespace KV::PTT
