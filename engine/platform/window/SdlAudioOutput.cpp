/*
 * Connects an AudioMixer to SDL's audio callback. open() starts the audio subsystem and the
 * device, SDL then calls fill() for each block it needs, and the game-side calls change the same
 * mixer. Each of those holds the device lock, which keeps the callback from running while the
 * voice list changes.
 */
#include "engine/platform/window/SdlAudioOutput.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no sound system (") + SDL_GetError() +
                          "); the game stays silent");
        return nullptr;
    }
    // The callback keeps this raw pointer; handing the unique_ptr to the caller doesn't move the
    // object, so it stays valid.
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = out.get();
    // No changes allowed: SDL converts to the device, so the mixer's format holds.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (out->device_ == 0) {
        Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() +
                          "); the game stays silent");
        return nullptr;  // the destructor ends the subsystem
    }
    return out;
}

SdlAudioOutput::SdlAudioOutput() : mixer_(kRate, kChannels) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing comes first: it ends the callbacks before mixer_ is destroyed. After a failed open
    // the id is still 0 and only the subsystem is ended.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL counts bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / out->mixer_.channels();
    out->mixer_.mix(samples, frames);
}

void SdlAudioOutput::start(const AudioVoice& voice) {
    // A lazy clip makes its samples here, never on the audio thread.
    if (voice.clip) static_cast<void>(voice.clip->data());
    SDL_LockAudioDevice(device_);
    mixer_.start(voice);
    SDL_UnlockAudioDevice(device_);
    // SDL opens a device paused, so the first voice sets it running; on later starts this changes
    // nothing.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::update(const AudioVoice& voice) {
    SDL_LockAudioDevice(device_);
    mixer_.update(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::pause(int voiceId, bool paused) {
    SDL_LockAudioDevice(device_);
    mixer_.pause(voiceId, paused);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::stop(int voiceId) {
    SDL_LockAudioDevice(device_);
    mixer_.stop(voiceId);
    SDL_UnlockAudioDevice(device_);
}

int SdlAudioOutput::voiceCount() {
    SDL_LockAudioDevice(device_);
    const int n = mixer_.voiceCount();
    SDL_UnlockAudioDevice(device_);
    return n;
}

}  // namespace engine
