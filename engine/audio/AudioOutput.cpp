#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentAudioOutput.h"

namespace engine {
namespace {
std::unique_ptr<AudioOutput>& slot() {
    static std::unique_ptr<AudioOutput> output;
    return output;
}
}  // namespace

// Made on demand, nobody reads its events: it keeps none.
AudioOutput& AudioOutput::instance() {
    if (!slot()) slot() = std::make_unique<SilentAudioOutput>(false);
    return *slot();
}

AudioOutput* AudioOutput::installed() {
    return slot().get();
}

void AudioOutput::install(std::unique_ptr<AudioOutput> output) {
    // Destroys the previous output, so a reference from instance() must not be kept across this
    // call.
    slot() = std::move(output);
}

void AudioOutput::resetInstance() {
    slot().reset();
}

}  // namespace engine
