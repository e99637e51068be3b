/*
 * Shows the player's tracking choice as an on/off pair and lets a click flip it. OnCheckDisplay
 * decides at start and on each pause or resume whether the toggle appears at all; DrawToggle picks
 * the on or off object from the stored preference. The consent object's opt-in and opt-out events
 * call DrawToggle as well, so a change made elsewhere is drawn too.
 */
#include "launcher/Basic/ApproveTrackingButton/ApproveTrackingButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "launcher/Basic/CmpNativePlayerPrefs/CmpNativePlayerPrefs.h"
#include "launcher/Basic/PrivacyTrackingConsent/PrivacyTrackingConsent.h"
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"

namespace KV::PTT {
namespace {

using KVL::PrivacyTrackingConsent;

void setActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A consent string that cannot be read counts as none here.
bool hasTcString() {
    try {
        return CMP::CmpNativePlayerPrefs::HasTCString();
    } catch (const CMP::NativeCallError& e) {
        engine::Debug::LogError(std::string("#KVL: ") + e.what());
        return false;
    }
}

}  // namespace

void ApproveTrackingButton::Start() {
    if (auto consent = PrivacyTrackingConsent::Controller) {
        // Kept so that OnDestroy removes the listeners from the very object they were added to,
        // even if Controller has changed by then. The lambdas hold this, so they must be gone
        // before the button is.
        _listenedConsent = consent;
        _optInListener = consent->OnOptInEvent().Add([this] { DrawToggle(); });
        _optOutListener = consent->OnOptOutEvent().Add([this] { DrawToggle(); });
    }
    OnCheckDisplay();
}

// The consent object outlives the settings screen: stop listening with it.
void ApproveTrackingButton::OnDestroy() {
    if (auto consent = _listenedConsent.lock()) {
        consent->OnOptInEvent().Remove(_optInListener);
        consent->OnOptOutEvent().Remove(_optOutListener);
    }
}

void ApproveTrackingButton::OnApplicationPause(bool /*paused*/) {
    OnCheckDisplay();
}

void ApproveTrackingButton::OnCheckDisplay() {
    // A consent string takes precedence: the toggle is hidden then even if the dialog was shown.
    if (hasTcString()) {
        setActive(_toggleObject, false);
    } else if (PrivacyTrackingConsentPrefs::ConsentDialogShown()) {
        setActive(_toggleObject, true);
        DrawToggle();
    } else {
        setActive(_toggleObject, false);
    }
}

void ApproveTrackingButton::DrawToggle() {
    const bool approved = PrivacyTrackingConsentPrefs::TrackingApproved();
    setActive(_btnOnObject, approved);
    setActive(_btnOffObject, !approved);
}

void ApproveTrackingButton::OnClick() {
    const auto consent = PrivacyTrackingConsent::Controller;
    if (!consent) {
        engine::Debug::LogError("PrivacyTrackingConsent is null");
        return;
    }
    if (PrivacyTrackingConsentPrefs::TrackingApproved()) {
        // Stored before the consent object is told, since DrawToggle, which its events run, reads
        // the stored answer.
        PrivacyTrackingConsentPrefs::DisapproveTracking();
        consent->OptOut();
    } else {
        PrivacyTrackingConsentPrefs::ApproveTracking();
        consent->OptIn();
    }
    DrawToggle();
}

}  // namespace KV::PTT
