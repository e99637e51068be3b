#pragma once
// The store's in-app review prompt, in two steps: request the review
// information, then launch the review flow with it. The store decides whether
// a prompt is really shown; the caller only learns that a step ended, and how.
#include <memory>

#include "services/ReviewOperation.h"

namespace services {

class StoreReview {
  public:
    virtual ~StoreReview() = default;

    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    [[nodiscard]] virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(
        const ReviewInfo& info) = 0;

    static StoreReview& instance();
    static void install(std::unique_ptr<StoreReview> service);
    static void resetInstance();
};

}  // namespace services
