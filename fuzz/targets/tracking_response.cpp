// Feeds arbitrary bytes as the tracking server's answer: the consent step reads
// it into a response or refuses it with a reason.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "launcher/Basic/PrivacyTrackingConsent/TrackingResponse.h"

GLOWFIX_FUZZ_TARGET(tracking_response) {
    std::string error;
    std::optional<KV::KVL::TrackingResponse> response =
        KV::KVL::TrackingResponse::FromJson(fuzz::textOf(bytes, size), &error);
    if (response) (void)response->HasMessage();
    if (!response && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
