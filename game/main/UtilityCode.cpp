/*
 * Helpers for the rest of the game: analytics events, animation control, overlap and number
 * formatting, device queries, store review and vibration. The methods here pass no state to one
 * another, so they need no order of calls, except that a clip's speed can be changed by one call
 * and reset by another. The event senders all end in sendEvent, and both version queries in
 * iosVersionPart. The review prompt is the one task that spans frames, as a coroutine. Animation
 * calls on a missing object or component do nothing.
 */
#include "game/main/UtilityCode.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "services/StoreReview.h"
#include "services/Vibration.h"

namespace game {

// ---- analytics events ------------------------------------------------------------------------

void UtilityCode::sendEvent(const std::string& event_name, const services::AnalyticsParams& params,
                            const std::string& logLine) {
    // A refused event and a standard exception end the same way, as a logged error, so a failure
    // in analytics does not interrupt the game code that sent the event.
    try {
        engine::Debug::Log(logLine);
        const services::AnalyticsResult result =
            services::Analytics::instance().CustomEvent(event_name, params);
        if (result != services::AnalyticsResult::Ok)
            engine::Debug::LogError(event_name + " is error...");
    } catch (const std::exception&) {
        engine::Debug::LogError(event_name + " is error...");
    }
}

void UtilityCode::sendUACustomEvent_STR(const std::string& event_name,
                                        const std::string& data_name0,
                                        const std::string& data_param0) {
    sendEvent(event_name, {{data_name0, data_param0}},
              event_name + "=" + data_name0 + ":" + data_param0);
}

// The number goes into the parameters as an int; only the log line turns it into text.
void UtilityCode::sendUACustomEvent_INT(const std::string& event_name,
                                        const std::string& data_name0, int data_param0) {
    sendEvent(event_name, {{data_name0, data_param0}},
              event_name + "=" + data_name0 + ":" + std::to_string(data_param0));
}

void UtilityCode::sendUACustomEvent_INT_STR(const std::string& event_name,
                                            const std::string& data_name0, int data_param0,
                                            const std::string& data_name1,
                                            const std::string& data_param1) {
    sendEvent(event_name, {{data_name0, data_param0}, {data_name1, data_param1}},
              event_name + "=" + data_name0 + ":" + std::to_string(data_param0) + "," + data_name1 +
                  ":" + data_param1);
}

// The log line joins the pairs with a comma, for example
// "remote_setting=test_name:test_1,use_sheet:A".
void UtilityCode::sendUACustomEvent_STR_STR(const std::string& event_name,
                                            const std::string& data_name0,
                                            const std::string& data_param0,
                                            const std::string& data_name1,
                                            const std::string& data_param1) {
    sendEvent(
        event_name, {{data_name0, data_param0}, {data_name1, data_param1}},
        event_name + "=" + data_name0 + ":" + data_param0 + "," + data_name1 + ":" + data_param1);
}

// ---- clips
// ---------------------------------------------------------------------------------------

namespace {
// Accepts a null object and gives null for it, so callers check only the returned player.
engine::Animation* clipPlayer(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void UtilityCode::setAnimation(engine::GameObject* obj, const std::string& anim_str) {
    engine::Animation* player = clipPlayer(obj);
    if (!player) return;
    // Rewinds the clip and undoes a speed left by setAnimationSpeed, which would otherwise carry
    // over into this run. An unknown name has no state to reset, but Play is still called with it.
    if (engine::AnimationState* state = player->state(anim_str)) {
        state->speed = 1.0f;
        state->time = 0.0f;
    }
    player->Play(anim_str);
}

// A missing object or player counts as not playing, so a caller waiting for a clip to end is not
// held up by it.
bool UtilityCode::checkIsPlayAnimation(engine::GameObject* obj, const std::string& anim_str) const {
    const engine::Animation* player = clipPlayer(obj);
    return player && player->IsPlaying(anim_str);
}

void UtilityCode::setAnimationSpeed(engine::GameObject* obj, const std::string& anim_str,
                                    float anim_speed) {
    engine::Animation* player = clipPlayer(obj);
    if (!player) return;
    // The speed stays with the clip's state until the next setAnimation of that clip puts it back
    // to 1.
    if (engine::AnimationState* state = player->state(anim_str)) state->speed = anim_speed;
}

void UtilityCode::crossFade(engine::GameObject* obj, const std::string& str) {
    engine::Animator* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    // 0.3 s, given as a share of the length of the state playing now.
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    // With a 2 s state playing, the share is 0.3 / 2 = 0.15. A length of zero cannot be divided
    // by, so the fade is then given in seconds.
    if (length > 0.0f)
        animator->CrossFade(str, kCrossFadeSeconds / length);
    else
        animator->CrossFadeInFixedTime(str, kCrossFadeSeconds);
}

// ---- pure helpers
// --------------------------------------------------------------------------------

bool UtilityCode::hitCheck(float ax, float ay, float ar, float bx, float by, float br) {
    // Two circles overlap when their centres are closer than the sum of the radii; comparing
    // squares avoids a square root. Touching does not count: centres 3 and 4 apart on the axes
    // with radii 2 and 3 give 25 < 25, which is false.
    const float dx = bx - ax;
    const float dy = by - ay;
    const float reach = ar + br;
    return dx * dx + dy * dy < reach * reach;
}

namespace {

// num / divisor in hundredths, rounded half away from zero (num is positive here).
long long scaledHundredths(long long num, long long divisor) {
    // The size of one hundredth of the unit, 10 for thousands and 10,000 for millions. The divisor
    // must be at least 100, or this becomes zero and the division below fails. For 1,235 the
    // result is (1235 + 5) / 10 = 124.
    const long long step = divisor / 100;
    return (num + step / 2) / step;
}

}  // namespace

// Picks the unit by size: 999 and below, negatives included, is written in full; 1,234 becomes 123
// hundredths with "K", and 1,500,000 becomes 150 hundredths with "M". Above 999,999,999 the text
// is empty.
std::string UtilityCode::num2Str(long long num) {
    if (num <= 999) return std::to_string(num);
    // Grouping and decimal mark as the device writes numbers.
    const engine::NumberFormat format = engine::NumberFormat::device();
    if (num <= 999'999) return format.twoDecimals(scaledHundredths(num, 1'000)) + "K";
    if (num <= 999'999'999) return format.twoDecimals(scaledHundredths(num, 1'000'000)) + "M";
    return "";
}

// ---- device
// --------------------------------------------------------------------------------------

bool UtilityCode::checkNetwork() const {
    // Any kind of connection counts; this says nothing about whether a particular server answers.
    return engine::Device::internetReachability() != engine::NetworkReachability::NotReachable;
}

// 1 stands for Japanese and 0 for every other device language.
int UtilityCode::checkLang() const {
    return engine::Device::systemLanguage() == engine::SystemLanguage::Japanese ? 1 : 0;
}

bool UtilityCode::isIPad() const {
    return engine::Device::deviceModel().find("iPad") != std::string::npos;
}

// Returns one dotted part of the system version as a number, or -1 if it is absent or not purely
// digits. "iPhone OS 16.4.1" is reduced to "16.4.1", so index 0 gives 16, index 1 gives 4 and
// index 3 gives -1.
int UtilityCode::iosVersionPart(std::size_t index) {
    std::string os = engine::Device::operatingSystem();
    // The space has to go last: removed earlier, it would turn "iPhone OS" into "iPhoneOS", which
    // the first pattern no longer matches.
    for (const char* remove : {"iPhone OS", "iOS", " "}) {
        const std::string r = remove;
        for (auto at = os.find(r); at != std::string::npos; at = os.find(r)) os.erase(at, r.size());
    }
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // The loop has no condition because the piece after the last dot must be stored too; it ends
    // once that piece is in. Text without a dot gives a single piece, and a trailing dot gives an
    // empty last one.
    for (std::size_t dot = os.find('.');; dot = os.find('.', begin)) {
        pieces.push_back(os.substr(begin, dot - begin));
        if (dot == std::string::npos) break;
        begin = dot + 1;
    }
    if (index >= pieces.size() || pieces[index].empty()) return -1;
    int value = 0;
    for (char c : pieces[index]) {
        // The limit is tested before the next digit is added, so the largest possible value is
        // 100,000,000 * 10 + 9, which still fits a 32-bit int.
        if (c < '0' || c > '9' || value > 100'000'000) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ---- store review and vibration ---------------------------------------------------------------

void UtilityCode::reviewFromAOS() {
    // Returns without waiting for the prompt, and the caller gets no result.
    StartCoroutine(reviewSequence());
}

engine::Coroutine UtilityCode::reviewSequence() {
    // The store decides whether a prompt really shows; any error ends quietly.
    services::StoreReview& client = services::StoreReview::instance();
    // The review runs in two steps, each started and then awaited: the request yields the review
    // info, and the launch needs that info. A null operation ends the sequence.
    std::shared_ptr<services::ReviewOperation> request = client.RequestReviewFlow();
    if (!request) co_return;
    // Named, not written inside co_await: GCC 12 destroys such a temporary twice.
    auto requestDone = [request] { return request->isDone(); };
    co_await engine::WaitUntil(requestDone);
    // The error is read only after the request is done, and the launch goes ahead only when there
    // is none.
    if (request->error() != services::ReviewErrorCode::NoError) co_return;
    std::shared_ptr<services::ReviewOperation> launch =
        client.LaunchReviewFlow(request->reviewInfo());
    if (!launch) co_return;
    // The lambda holds its own shared pointer, so the operation stays alive for as long as the
    // wait polls it.
    auto launchDone = [launch] { return launch->isDone(); };
    co_await engine::WaitUntil(launchDone);
}

void UtilityCode::playVib(int param) {
    // Only the value 1 vibrates; any other value does nothing.
    if (param == 1) services::Vibration::instance().Vibrate(kVibrationMilliseconds);
}

int UtilityCode::getiOSMajorVersion() const {
    return iosVersionPart(0);
}

// A version without a second part, such as "17", gives -1 and not 0.
int UtilityCode::getiOSMinorVersion() const {
    return iosVersionPart(1);
}

}  // namespace game
