#pragma once
// Placeholder of the short-vibration device plug-in. Vibration of this build
// goes through UtilityCode::playVib; nothing calls into this class.

namespace game {

class VibPlayShort {};

}  // namespace game
