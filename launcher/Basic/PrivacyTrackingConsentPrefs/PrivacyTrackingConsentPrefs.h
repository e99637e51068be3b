#pragma once
// The stored consent decision: whether tracking is approved and whether the
// question has been settled. The two preference keys are settings whose
// defaults must never change, or stored decisions would be lost on update.
#include <string>
#include <string_view>

namespace KV::PTT {

class PrivacyTrackingConsentPrefs {
  public:
    static constexpr std::string_view kTrackingApprovedKeySetting =
        "consent.tracking_approved_prefs_key";
    static constexpr std::string_view kConsentDialogShownKeySetting =
        "consent.dialog_shown_prefs_key";
    static constexpr std::string_view kDefaultTrackingApprovedKey =
        "b3bd8f642135878b3391dc52666d37f7";
    static constexpr std::string_view kDefaultConsentDialogShownKey =
        "78b7feeffc513745eacfe7afe7d3cbd1";

    [[nodiscard]] static std::string TrackingApprovedPlayerPrefsKey();
    [[nodiscard]] static std::string ConsentDialogShownPlayerPrefsKey();

    // Absent counts as approved.
    [[nodiscard]] static bool TrackingApproved();
    static void ApproveTracking();
    static void DisapproveTracking();
    // Absent counts as not shown (no decision yet).
    [[nodiscard]] static bool ConsentDialogShown();
    static void ActivateConsentDialogShown();

  private:
    static void Store(const std::string& key, int value);
};

}  // namespace KV::PTT
