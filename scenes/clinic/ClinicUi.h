#pragma once
// The clinic's screen: the home button in its holder with the reminder
// balloon and mark, the sound and vibration switches, the upgrade window of
// five rows and the cover. Fills the controller's UI references.
namespace game {
class IdleCode;
}

namespace scenes::clinic {

void buildClinicUi(game::IdleCode& idle);

}  // namespace scenes::clinic
