#include "services/AttributionClientSimulated.h"

#include <cstdint>
#include <string>
#include <vector>

#include "services/ConsentString.h"
#include "services/AdMediation.h"

namespace services {
namespace {

constexpr int kVersionBits = 6;
// Version, created, last updated, CMP id, CMP version, consent screen, consent
// language, vendor list version, policy version, service specific, non-standard
// texts and special feature opt-ins come before the purpose consents.
constexpr int kPurposeConsentsOffset = 6 + 36 + 36 + 12 + 12 + 6 + 12 + 12 + 6 + 1 + 1 + 12;

int base64UrlValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// The bits of the core segment (up to the first '.'), or empty when it is not base64url.
std::vector<bool> coreBits(std::string_view tc) {
    tc = tc.substr(0, tc.find('.'));
    std::vector<bool> bits;
    bits.reserve(tc.size() * 6);
    for (char c : tc) {
        const int v = base64UrlValue(c);
        if (v < 0) return {};
        for (int b = 5; b >= 0; --b) bits.push_back(((v >> b) & 1) != 0);
    }
    return bits;
}

std::uint32_t field(const std::vector<bool>& bits, int offset, int width) {
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 1) | (bits[static_cast<std::size_t>(offset + i)] ? 1u : 0u);
    return v;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void AttributionClientSimulated::optIn() {
    optedIn_ = true;
    ++optCalls_;
}

void AttributionClientSimulated::optOut() {
    optedIn_ = false;
    ++optCalls_;
}

bool AttributionClientSimulated::cmpAllowsTracking(std::string_view tc) {
    const std::vector<bool> bits = coreBits(trimmed(tc));
    if (bits.size() < static_cast<std::size_t>(kPurposeConsentsOffset + 24)) return false;
    if (field(bits, 0, kVersionBits) != 2) return false;
    return bits[kPurposeConsentsOffset];  // purpose 1 is the first purpose bit
}

bool AttributionClientSimulated::optInOutUsingCmp() {
    ++cmpReads_;
    const services::ConsentString::Read read =
        services::ConsentString::GetString(services::ConsentString::kTcStringKey, "");
    const bool allowed = read.ok() && cmpAllowsTracking(*read.value);
    if (allowed)
        optIn();
    else
        optOut();
    return allowed;
}

void AttributionClientSimulated::subscribeAdMediationImpressions() {
    if (subscribed_) return;
    subscribed_ = true;
    std::weak_ptr<Revenue> revenue = revenue_;
    AdMediation::instance().onAdRevenuePaid.add([revenue](AdFormat, const AdInfo& info) {
        if (auto r = revenue.lock()) {
            ++r->impressions;
            r->total += info.revenue;
        }
    });
}

}  // namespace services
