#pragma once
// Placeholder of the iOS store-review plug-in. The review prompt of this build
// goes through UtilityCode::reviewFromAOS; nothing calls into this class.

namespace game {

class iOSReview {};

}  // namespace game
