/*
 * Shows or hides the contents object by whether a consent string is stored, checked at start and
 * at each pause change, and passes clicks on to the service in CmpService::Controller.
 */
#include "launcher/Basic/CmpButton/CmpButton.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "launcher/Basic/CmpNativePlayerPrefs/CmpNativePlayerPrefs.h"
#include "launcher/Basic/CmpService/CmpService.h"

namespace KV::CMP {
namespace {

// A consent string that cannot be read counts as none here: the button hides.
bool hasTcString() {
    try {
        return CmpNativePlayerPrefs::HasTCString();
    } catch (const NativeCallError& e) {
        engine::Debug::LogError(std::string("#KVL: ") + e.what());
        return false;
    }
}

}  // namespace

void CmpButton::Start() {
    if (_btn) _btn->onClick.AddListener([this] { OnClick(); });
    OnCheckDisplay();
}

// Pausing and resuming are treated alike, so a string stored while the app was away takes effect
// on return.
void CmpButton::OnApplicationPause(bool /*paused*/) {
    OnCheckDisplay();
}

void CmpButton::OnCheckDisplay() {
    if (_contentsObject) _contentsObject->SetActive(hasTcString());
}

void CmpButton::OnClick() {
    // Controller is empty until CmpService::Create has run; a click before that only logs.
    if (!CmpService::Controller) {
        engine::Debug::LogError("CmpService is null");
        return;
    }
    CmpService::Controller->ShowForExistingUser();
}

}  // namespace KV::CMP
