#pragma once
// The clinic's screen: the home button in its holder with the reminder
// balloon and mark, the sound and vibration switches, the upgrade window of
// five rows and the cover. Fills the controller's UI references.
namespace engine {
class GameObject;
}

namespace game {
class IdleCode;
}

namespace scenes::clinic {

// The clinic's screen: the home button, switches, upgrade window and cover, and
// a label on the screen for every text standing in `building` (signs, gains).
void buildClinicUi(game::IdleCode& idle, engine::GameObject* building);

}  // namespace scenes::clinic
