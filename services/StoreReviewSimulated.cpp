/*
 * Plays both review steps without a store. Each call settles its outcome at once, queues it with a
 * due time and returns an operation that is still open. The poll run by the frame hook later
 * finishes whatever is due, so callers get every result through the operation.
 */
#include "services/StoreReviewSimulated.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"

namespace services {
namespace {
double now() {
    return static_cast<double>(engine::Time::unscaledTime);
}
}  // namespace

std::shared_ptr<ReviewOperation> StoreReviewSimulated::RequestReviewFlow() {
    ++requests_;
    if (engine::Settings::getBool("review.request_fails", false))
        return schedule(ReviewErrorCode::ErrorRequestingFlow, {}, false);
    ReviewInfo info{nextInfo_++};
    // Ids are kept for good, so one request's information can be launched more than once.
    issued_.push_back(info.id);
    return schedule(ReviewErrorCode::NoError, info, false);
}

std::shared_ptr<ReviewOperation> StoreReviewSimulated::LaunchReviewFlow(const ReviewInfo& info) {
    ++launches_;
    if (!info.valid() || std::find(issued_.begin(), issued_.end(), info.id) == issued_.end())
        return schedule(ReviewErrorCode::InvalidRequest, {}, true);
    if (engine::Settings::getBool("review.launch_fails", false))
        return schedule(ReviewErrorCode::ErrorLaunchingFlow, {}, true);
    return schedule(ReviewErrorCode::NoError, {}, true);
}

std::shared_ptr<ReviewOperation> StoreReviewSimulated::schedule(ReviewErrorCode error,
                                                                ReviewInfo info, bool isLaunch) {
    auto op = std::make_shared<ReviewOperation>();
    // A negative delay counts as 0; even then the step ends in a later poll, not inside this call.
    double delay = std::max(0.0f, engine::Settings::getFloat("review.delay", 0.1f));
    pending_.push_back({now() + delay, op, error, info, isLaunch});
    engine::FrameHook::ensureInstalled();
    return op;
}

void StoreReviewSimulated::poll() {
    // Taken out first: a completion handler may start the next step.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.due > now()) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        // Counted before finish, so a completion handler already sees the new total.
        if (p.isLaunch && p.error == ReviewErrorCode::NoError) ++shown_;
        p.op->finish(p.error, p.info);
    }
}

}  // namespace services
