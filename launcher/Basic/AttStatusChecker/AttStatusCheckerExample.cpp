/*
 * Logs one of two fixed messages at Start, chosen by what AttStatusChecker answers at that moment;
 * the answer is not kept.
 */
#include "launcher/Basic/AttStatusChecker/AttStatusCheckerExample.h"

#include "engine/core/Debug.h"
#include "launcher/Basic/AttStatusChecker/AttStatusChecker.h"

namespace KV::ATT {

void AttStatusCheckerExample::Start() {
    engine::Debug::Log(AttStatusChecker::AttApproved() ? "#KVL ATT許諾してるよ"
                                                       : "#KVL ATT許諾してないよ");
}

}  // namespace KV::ATT
