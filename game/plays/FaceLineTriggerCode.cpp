#include "game/plays/FaceLineTriggerCode.h"

#include "engine/scene/GameObject.h"
#include "game/plays/Play4_FaceLineCode.h"

namespace game {

namespace {
// 0 for the left face line, 1 for the right, -1 for anything else.
int side(const engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "FaceLineL") return 0;
    if (name == "FaceLineR") return 1;
    return -1;
}
}  // namespace

void FaceLineTriggerCode::OnTriggerStay(engine::Collider& other) {
    const int s = side(other);
    if (s >= 0 && faceLineCode) faceLineCode->hit = s;
}

void FaceLineTriggerCode::OnTriggerExit(engine::Collider& other) {
    const int s = side(other);
    if (s >= 0 && faceLineCode) faceLineCode->outFaceLine(s);
}

}  // namespace game
