#pragma once
// One sound being played by an AudioSource, as the audio output sees it.
#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    int id = 0;
    AudioClipPtr clip;
    float volume = 1.0f;  // final: source volume x one-shot scale, 0 when muted
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    float startTime = 0.0f;  // seconds into the clip
};

}  // namespace engine
