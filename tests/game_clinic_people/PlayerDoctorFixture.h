/*
 * Adds the player's doctor at the origin to the base clinic and lets two frames pass before a test
 * body runs.
 */
#pragma once
// The clinic fixture with the player's doctor standing on the floor.
#include "engine/scene/Object.h"
#include "tests/game_clinic_people/ClinicPeopleFixture.h"

class PlayerDoctorFixture : public ClinicPeopleFixture {
  protected:
    void SetUp() override {
        // Has to come first, because the idle object is handed to the doctor's builder.
        ClinicPeopleFixture::SetUp();
        engine::World::current().beginBatch();
        parts = scenes::buildPlayerDoctor({0.0f, 0.0f, 0.0f}, idle);
        engine::World::current().endBatch();
        doctor = parts.code;
        step(2);
    }

    [[nodiscard]] glm::vec3 at() const { return parts.root->transform().position(); }
    // The middle of the screen; the float division keeps the half when a side is odd.
    [[nodiscard]] glm::vec2 centre() const {
        return {static_cast<float>(engine::Screen::width) * 0.5f,
                static_cast<float>(engine::Screen::height) * 0.5f};
    }
    [[nodiscard]] engine::Animation& cameraClips() const {
        return *parts.camera->GetComponent<engine::Animation>();
    }

    scenes::ClinicDoctorParts parts;
    game::WomanMyselfCode* doctor = nullptr;
};
