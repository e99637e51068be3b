#pragma once
// One step of the store review flow (requesting the review information, or
// launching the flow with it). It finishes on the main thread between frames;
// a caller polls isDone() from a delayed sequence or subscribes onCompleted.
#include <functional>
#include <vector>

namespace services {

enum class ReviewErrorCode {
    NoError,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
    InvalidRequest,
};

// What a successful request hands to the launch step.
struct ReviewInfo {
    int id = 0;  // 0: no information
    [[nodiscard]] bool valid() const { return id != 0; }
};

class ReviewOperation {
  public:
    using Handler = std::function<void(const ReviewOperation&)>;

    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] ReviewErrorCode error() const { return error_; }
    [[nodiscard]] const ReviewInfo& reviewInfo() const { return info_; }
    // Runs when the step finishes (at once if it already has).
    void onCompleted(Handler handler);

    // Called by the service.
    void finish(ReviewErrorCode error, ReviewInfo info = {});

  private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewInfo info_;
    std::vector<Handler> handlers_;
};

}  // namespace services
