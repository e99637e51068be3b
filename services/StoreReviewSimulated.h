#pragma once
// The review prompt without a store. Each step ends after "review.delay"
// seconds of engine time (default 0.1); "review.request_fails" or
// "review.launch_fails" make that step end with an error. A launch with
// information that no request of this service gave fails as InvalidRequest.
#include <memory>
#include <vector>

#include "engine/platform/FrameHook.h"
#include "services/StoreReview.h"

namespace services {

class StoreReviewSimulated : public StoreReview {
  public:
    [[nodiscard]] std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    [[nodiscard]] std::shared_ptr<ReviewOperation> LaunchReviewFlow(
        const ReviewInfo& info) override;

    // Finishes the steps that are due (the frame hook calls this).
    void poll();
    [[nodiscard]] int requestCount() const { return requests_; }
    [[nodiscard]] int launchCount() const { return launches_; }
    // Flows that were launched and ended without error.
    [[nodiscard]] int flowsShown() const { return shown_; }

  private:
    struct Pending {
        double due;
        std::shared_ptr<ReviewOperation> op;
        ReviewErrorCode error;
        ReviewInfo info;
        bool isLaunch;
    };
    std::shared_ptr<ReviewOperation> schedule(ReviewErrorCode error, ReviewInfo info,
                                              bool isLaunch);

    std::vector<Pending> pending_;
    std::vector<int> issued_;  // review information handed out by requests
    int nextInfo_ = 1;
    int requests_ = 0;
    int launches_ = 0;
    int shown_ = 0;
    engine::FrameHook hook_{[this] { poll(); }};
};

}  // namespace services
