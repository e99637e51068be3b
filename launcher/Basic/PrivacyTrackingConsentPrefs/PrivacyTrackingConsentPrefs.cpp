/*
 * Keeps approval and the settled mark as two separate integers in PlayerPrefs, with the key names
 * looked up in the settings at each access. Storing an approval does not settle the question;
 * callers do that with ActivateConsentDialogShown.
 */
#include "launcher/Basic/PrivacyTrackingConsentPrefs/PrivacyTrackingConsentPrefs.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace KV::PTT {

using engine::PlayerPrefs;
using engine::Settings;

std::string PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey() {
    return Settings::get(kTrackingApprovedKeySetting, kDefaultTrackingApprovedKey);
}

std::string PrivacyTrackingConsentPrefs::ConsentDialogShownPlayerPrefsKey() {
    return Settings::get(kConsentDialogShownKeySetting, kDefaultConsentDialogShownKey);
}

bool PrivacyTrackingConsentPrefs::TrackingApproved() {
    // A stored value other than 1 counts as refused, while a missing one reads as 1.
    return PlayerPrefs::GetInt(TrackingApprovedPlayerPrefsKey(), 1) == 1;
}

void PrivacyTrackingConsentPrefs::ApproveTracking() {
    Store(TrackingApprovedPlayerPrefsKey(), 1);
}

void PrivacyTrackingConsentPrefs::DisapproveTracking() {
    Store(TrackingApprovedPlayerPrefsKey(), 0);
}

bool PrivacyTrackingConsentPrefs::ConsentDialogShown() {
    return PlayerPrefs::GetInt(ConsentDialogShownPlayerPrefsKey(), 0) == 1;
}

void PrivacyTrackingConsentPrefs::ActivateConsentDialogShown() {
    Store(ConsentDialogShownPlayerPrefsKey(), 1);
}

void PrivacyTrackingConsentPrefs::Store(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    // Saved with each write, so a decision does not depend on a later save.
    PlayerPrefs::Save();
}

}  // namespace KV::PTT
