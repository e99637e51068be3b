/*
 * Tracks two numbers: push, the plunger's travel, and param, the injected amount. A held touch
 * lets SyringeMechanics advance both, then copies param to mainCode before womanCode refreshes; a
 * release eases push back but keeps param. The guide colour and the final judgement share inBand,
 * so both apply the same limits.
 */
#include "game/plays/Play1_LipsCode.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/customer/WomanCode.h"
#include "game/main/MainCode.h"
#include "game/plays/SyringeMechanics.h"

namespace game {

bool Play1_LipsCode::inBand(float amount) {
    // Dropping the fraction widens the top edge: 70.9 becomes 70 and passes, 71.0 fails, and 49.9
    // becomes 49 and fails.
    const int whole = static_cast<int>(std::trunc(amount));
    return BAND_LOWER <= whole && whole <= BAND_UPPER;
}

std::string Play1_LipsCode::toolSkinPath(int index) const {
    return SyringeMechanics::skinPath(index);
}

bool Play1_LipsCode::judgeSuccess() {
    return inBand(param);
}

void Play1_LipsCode::resetPlayFields() {
    param = 0.0f;
    push = 0.0f;
}

void Play1_LipsCode::setupTouch() {
    setPainterActive(false);
    openOnlyCanvas(-1);
}

void Play1_LipsCode::everyFrameBeforeOk() {
    if (state != STATE_FINISHED && womanCode) womanCode->setLipsGuideGreen(inBand(param));
}

// The plunger goes in, the lips take the amount, the customer strains.
void Play1_LipsCode::touchHeld() {
    SyringeMechanics::press(push, param, engine::Time::deltaTime);
    mainCode->param_lips = param;
    if (womanCode) {
        womanCode->setParams();
        womanCode->setFaceData(true, STRAIN_FACE);
    }
    if (param != SyringeMechanics::AMOUNT_MAX) toolAtWork();
    SyringeMechanics::show(objectSyringe, push, param);
}

void Play1_LipsCode::touchReleased() {
    SyringeMechanics::ease(push, engine::Time::deltaTime);
    if (womanCode) womanCode->setFaceData(false, STRAIN_FACE);
    SyringeMechanics::show(objectSyringe, push, param);
}

}  // namespace game
