/*
 * Holds the settings as one constant array and offers it in two ways: rows() lets a caller walk
 * it, and install() hands the same array to engine::Settings. Nothing here reads or checks a
 * value; that is left to the code that asks for the key. Keys are plain text matched by name, so
 * renaming one means changing its readers too, such as kValueSetting and kFileSetting in
 * ConsentString or the literals in RemoteConfigSimulated, and the compiler will not notice a
 * mismatch.
 */
#include "services/SettingsTable.h"

#include "engine/platform/Settings.h"

namespace services {
namespace {

using Type = engine::SettingSpec::Type;
// The four short type names keep each row down to its data. The type has to be given apart from
// the default because defaults are written as text whatever the type: net.timeout is a kFloat with
// the default "60", and net.offline a kBool with "0". An empty default on a kText row usually
// stands for a fallback that the help text names, so the reader of that key must handle the empty
// string itself.
constexpr Type kText = Type::Text;
// Used for byte limits, counts and the random seed. Zero has no common meaning among these rows:
// for data.max_bytes it selects the built-in limit, for net.max_body_bytes no limit, and for the
// fail_every rows no failures. A new row should therefore say in its help what zero does.
constexpr Type kInt = Type::Int;
// Every row of this type is a time in seconds, so fractions such as "0.5" are fine. Negative
// values are up to the reader: ads.sim.init_delay takes one as never, while RemoteConfigSimulated
// raises a negative remote_config.delay to zero. That reader also passes 0.5f as its own fallback,
// so a change of the default belongs in both places.
constexpr Type kFloat = Type::Float;
// Defaults are "0" or "1". The switches that make a service fail or refuse, such as
// remote_config.fail and analytics.reject, default to "0", so a failure has to be asked for; the
// two that default to "1" let analytics send and start.
constexpr Type kBool = Type::Bool;
// Names the fourth field of a row where it is true; the other rows write a plain false. Secrecy is
// not derived from the key's name or its group, so a new row for a key or an ad unit must say
// kSecret itself. The rows marked this way all have an empty default, which keeps their values out
// of the program and leaves them to the deployment; a new secret row should do the same.
constexpr bool kSecret = true;

// Keep sorted by key within each group; the README points here.
constexpr engine::SettingSpec kRows[] = {
    // ---- the data package and the files the program keeps
    {"data.url", kText, "", false, "address of the data package; empty: serve the bundled one"},
    {"data.dir", kText, "", false,
     "data directory; empty: $XDG_DATA_HOME/glowfix or ~/.local/share/glowfix"},
    {"data.sheets_dir", kText, "", false,
     "CSV sheets of the bundled package; empty: beside the program"},
    {"data.max_bytes", kInt, "0", false, "largest package body read; 0: the built-in limit"},
    {"prefs.file", kText, "", false,
     "preference store file; empty: prefs.sqlite in the data directory"},
    {"prefs.retry_seconds", kFloat, "2", false,
     "seconds between tries to open a store that could not be opened"},
    {"prefs.synchronous", kText, "NORMAL", false,
     "SQLite synchronous mode of the preference store"},
    // ---- the device
    {"device.language", kText, "", false,
     "language and locale (\"ja\", \"de_DE.UTF-8\"); empty: $LANG"},
    {"device.model", kText, "Glowfix Desktop", false, "device model name"},
    {"device.os", kText, "", false, "operating system description; empty: from uname"},
    {"device.reachability", kText, "lan", false, "network reachability: none, carrier or lan"},
    {"app.headless", kBool, "0", false, "no window, fixed 1/60 s steps"},
    {"app.url_opener", kText, "xdg-open", false,
     "program that opens web addresses; none: open nothing"},
    {"app.version", kText, GLOWFIX_VERSION, false, "the app's version"},
    {"launch.url", kText, "", false, "the link the app was launched with"},
    // ---- web requests
    {"net.offline", kBool, "0", false, "the internet is not reachable"},
    {"net.ca_file", kText, "", false, "certificate authorities for HTTPS; empty: the system's"},
    {"net.connect_timeout", kFloat, "10", false, "seconds to connect before a request fails"},
    {"net.timeout", kFloat, "60", false, "seconds a request may take"},
    {"net.max_body_bytes", kInt, "0", false, "largest response body; 0: no limit"},
    // ---- ad mediation (deployment values)
    {"ads.sdk_key", kText, "", kSecret, "ad mediation SDK key"},
    {"ads.android.banner_ad_unit_id", kText, "", kSecret, "Android banner ad unit"},
    {"ads.android.mrec_ad_unit_id", kText, "", kSecret, "Android medium rectangle ad unit"},
    {"ads.android.interstitial_ad_unit_id", kText, "", kSecret, "Android interstitial ad unit"},
    {"ads.android.rewarded_ad_unit_id", kText, "", kSecret, "Android rewarded ad unit"},
    {"ads.ios.banner_ad_unit_id", kText, "", kSecret, "iOS banner ad unit"},
    {"ads.ios.mrec_ad_unit_id", kText, "", kSecret, "iOS medium rectangle ad unit"},
    {"ads.ios.interstitial_ad_unit_id", kText, "", kSecret, "iOS interstitial ad unit"},
    {"ads.ios.rewarded_ad_unit_id", kText, "", kSecret, "iOS rewarded ad unit"},
    // ---- the simulated ad service
    {"ads.sim.init_delay", kFloat, "0.5", false, "seconds until initialised; negative: never"},
    {"ads.sim.banner.load_latency", kFloat, "0.5", false,
     "seconds from a banner load to its report"},
    {"ads.sim.banner.fill", kText, "fill", false, "banner loads: fill or no_fill"},
    {"ads.sim.banner.fail_every", kInt, "0", false, "every n-th banner load fails; 0: none"},
    {"ads.sim.mrec.load_latency", kFloat, "0.5", false,
     "seconds from a medium rectangle load to its report"},
    {"ads.sim.mrec.fill", kText, "fill", false, "medium rectangle loads: fill or no_fill"},
    {"ads.sim.mrec.fail_every", kInt, "0", false,
     "every n-th medium rectangle load fails; 0: none"},
    {"ads.sim.interstitial.load_latency", kFloat, "0.5", false,
     "seconds from an interstitial load to its report"},
    {"ads.sim.interstitial.fill", kText, "fill", false, "interstitial loads: fill or no_fill"},
    {"ads.sim.interstitial.fail_every", kInt, "0", false,
     "every n-th interstitial load fails; 0: none"},
    {"ads.sim.interstitial.show_seconds", kFloat, "3", false,
     "seconds an interstitial stays on screen"},
    {"ads.sim.interstitial.outcome", kText, "close", false,
     "how an interstitial ends: close, display_fail or random"},
    {"ads.sim.rewarded.load_latency", kFloat, "0.5", false,
     "seconds from a rewarded load to its report"},
    {"ads.sim.rewarded.fill", kText, "fill", false, "rewarded loads: fill or no_fill"},
    {"ads.sim.rewarded.fail_every", kInt, "0", false, "every n-th rewarded load fails; 0: none"},
    {"ads.sim.rewarded.show_seconds", kFloat, "5", false,
     "seconds a rewarded advert runs to its reward"},
    {"ads.sim.rewarded.outcome", kText, "reward", false,
     "how a rewarded advert ends: reward, close_early, display_fail or random"},
    {"ads.sim.seed", kInt, "1", false, "seed of the random advert outcomes"},
    {"ads.sim.cmp.applies", kBool, "0", false, "the consent flow runs during initialisation"},
    {"ads.sim.cmp.flow_seconds", kFloat, "1", false, "seconds the consent flow stays open"},
    {"ads.sim.cmp.error", kBool, "0", false,
     "the consent flow for an existing user reports an error"},
    // ---- other outside services
    {"attribution.api_key", kText, "", kSecret, "attribution service key"},
    {"remote_config.file", kText, "", false,
     "JSON file of remote configuration values; empty: none"},
    {"remote_config.cache_file", kText, "", false,
     "where fetched values are cached; empty: in the data directory"},
    {"remote_config.delay", kFloat, "0.5", false, "seconds a remote configuration fetch takes"},
    {"remote_config.fail", kBool, "0", false, "remote configuration fetches fail"},
    {"analytics.enabled", kBool, "1", false, "analytics events are sent"},
    {"analytics.initialize_on_startup", kBool, "1", false,
     "the analytics service starts with the program"},
    {"analytics.reject", kBool, "0", false, "the analytics service refuses every event"},
    {"review.delay", kFloat, "0.1", false, "seconds each store review step takes"},
    {"review.request_fails", kBool, "0", false, "the store review request fails"},
    {"review.launch_fails", kBool, "0", false, "the store review flow fails to launch"},
    {"social.sim.init_delay", kFloat, "0.3", false,
     "seconds until the social app-events service is ready"},
    // ---- consent and tracking
    {"att.approved", kBool, "0", false, "the platform's tracking permission is granted"},
    {"att.required", kBool, "0", false, "the platform asks for tracking permission"},
    {"consent.developer.name", kText, "Glowfix Games", false,
     "developer name in the consent dialog"},
    {"consent.developer.domain", kText, "glowfix.invalid", false,
     "developer's tracking server domain"},
    {"consent.developer.privacy_policy_url", kText, "https://glowfix.invalid/privacy", false,
     "privacy policy address"},
    {"consent.developer.terms_of_service_url", kText, "https://glowfix.invalid/terms", false,
     "terms of service address"},
    {"consent.tracking.scheme", kText, "https", false, "scheme of the tracking server request"},
    {"consent.tracking_approved_prefs_key", kText, "b3bd8f642135878b3391dc52666d37f7", false,
     "preference key of the tracking decision"},
    {"consent.dialog_shown_prefs_key", kText, "78b7feeffc513745eacfe7afe7d3cbd1", false,
     "preference key of the dialog-shown flag"},
    {"consent.tc_string", kText, "", false, "the consent string the native preferences hold"},
    {"consent.tc_string_file", kText, "", false, "file that holds the consent string"},
    // ---- promotional clips
    {"promo.video0.url", kText, "https://example.com/glowfix/promo0", false,
     "address of promotional clip 0"},
    {"promo.video1.url", kText, "https://example.com/glowfix/promo1", false,
     "address of promotional clip 1"},
    {"promo.video2.url", kText, "https://example.com/glowfix/promo2", false,
     "address of promotional clip 2"},
};

}  // namespace

// Returns a view, not a copy. The array has static storage, so the span stays valid for the whole
// run, and its length comes from the array itself, so adding a row needs no count to be changed.
// It works whether or not install() has run.
std::span<const engine::SettingSpec> SettingsTable::rows() {
    return kRows;
}

// Has to run before the first setting is read if the defaults above are to apply. That can be
// earlier than it seems: RemoteConfigSimulated looks up its cache path in its constructor, which
// runs on the first RemoteConfig::instance() call when no other service is installed. The array
// lasts as long as the program, so it is still there for any later lookup.
void SettingsTable::install() {
    engine::Settings::defineTable(kRows);
}

}  // namespace services
