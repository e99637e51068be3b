/*
 * Completes a review step once; later finish() calls are ignored.
 */
#include "services/ReviewOperation.h"

namespace services {

void ReviewOperation::onCompleted(Handler handler) {
    if (done_)
        handler(*this);
    else
        handlers_.push_back(std::move(handler));
}

void ReviewOperation::finish(ReviewErrorCode error, ReviewInfo info) {
    if (done_) return;
    done_ = true;
    error_ = error;
    info_ = info;
    // Moved to a local list, so the handlers and their captures are released after running.
    std::vector<Handler> handlers = std::move(handlers_);
    handlers_.clear();
    for (Handler& h : handlers) h(*this);
}

}  // namespace services
