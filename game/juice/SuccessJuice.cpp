/*
 * Polls the main controller's step index and, when it changes, looks up the score of the step just
 * left; a score of 1 sets off the effects.
 */
#include "game/juice/SuccessJuice.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/juice/ScreenShake.h"
#include "game/main/MainCode.h"

namespace game {

void SuccessJuice::Start() {
    engine::GameObject* go = engine::GameObject::Find("MainCode");
    mainCode_ = go ? go->GetComponent<MainCode>() : nullptr;
    step_ = mainCode_ ? mainCode_->current_step_index : -1;
}

void SuccessJuice::Update() {
    if (!mainCode_ || mainCode_->current_step_index == step_) return;
    // Going from step 2 to 3 checks entry 2, so the old index is saved before step_ moves on.
    const int done = step_;
    step_ = mainCode_->current_step_index;
    if (done < 0 || done >= static_cast<int>(mainCode_->play_score_list.size())) return;
    if (mainCode_->play_score_list[static_cast<std::size_t>(done)] != 1) return;
    if (shake) shake->shake(SHAKE_SECONDS, SHAKE_AMPLITUDE);
    if (burst) burst->Play();
}

}  // namespace game
