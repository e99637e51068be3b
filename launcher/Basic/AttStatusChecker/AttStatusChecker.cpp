/*
 * Looks the grant up in the settings at each call; unset means not granted.
 */
#include "launcher/Basic/AttStatusChecker/AttStatusChecker.h"

#include "engine/platform/Settings.h"

namespace KV::ATT {

bool AttStatusChecker::AttApproved() {
    return engine::Settings::getBool("att.approved", false);
}

}  // namespace KV::ATT
