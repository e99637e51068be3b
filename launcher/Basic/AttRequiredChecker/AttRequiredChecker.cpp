/*
 * Reads the flag from the settings at each call; an unset key means not required.
 */
#include "launcher/Basic/AttRequiredChecker/AttRequiredChecker.h"

#include "engine/platform/Settings.h"

namespace KV::ATT {

bool AttRequiredChecker::AttRequired() {
    return engine::Settings::getBool("att.required", false);
}

}  // namespace KV::ATT
