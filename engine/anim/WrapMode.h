#pragma once
// What a clip does at its end. Default takes the clip's own mode.

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace engine
