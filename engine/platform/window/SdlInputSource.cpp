/*
 * Turns pointer events into one sample per call. Events append to pending_, sample() takes from
 * its front into current_, and latest() gives the state a new event is compared with, so repeated
 * presses or releases add nothing.
 */
#include "engine/platform/window/SdlInputSource.h"

#include "engine/ui/draw/ModalOverlay.h"

namespace engine {

void SdlInputSource::push(PointerSample s) {
    // When full, the oldest change is lost, so the newest state still gets through.
    if (pending_.size() >= kMaxPending) pending_.pop_front();
    pending_.push_back(s);
}

void SdlInputSource::pointerDown(glm::vec2 at) {
    if (ModalOverlay::showing()) {
        ModalOverlay::press(at);
        return;
    }
    if (!latest().pressed) push({true, at});
}

void SdlInputSource::pointerMove(glm::vec2 at) {
    // A move rewrites the newest sample and doesn't queue one, so motion can't delay a press.
    if (pending_.empty())
        current_.position = at;
    else
        pending_.back().position = at;
}

void SdlInputSource::pointerUp(glm::vec2 at) {
    if (latest().pressed) push({false, at});
}

void SdlInputSource::cancel() {
    if (latest().pressed) push({false, latest().position});
}

PointerSample SdlInputSource::sample() {
    if (ModalOverlay::showing()) {
        // The panel covers the game: nothing the player does reaches it.
        if (!pending_.empty()) current_.position = pending_.back().position;
        pending_.clear();
        current_.pressed = false;
        return current_;
    }
    if (!pending_.empty()) {
        current_ = pending_.front();
        pending_.pop_front();
    }
    return current_;
}

}  // namespace engine
