// The clinic's price signs stand in the world, where no text is drawn: their
// words reach the screen through labels on the canvas, over the sign, and only
// while the sign itself shows.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clinic/SignTextCode.h"
#include "tests/game_clinic/ClinicFixture.h"

namespace {

using ClinicTest = clinic_test::ClinicFixture;

// The label standing for the world text on `object`, or null.
const game::SignTextCode* labelFor(const engine::GameObject* object) {
    for (const auto& go : engine::World::current().objects())
        if (auto* code = go->GetComponent<game::SignTextCode>())
            if (code->source && &code->source->gameObject() == object) return code;
    return nullptr;
}

TEST_F(ClinicTest, APriceSignReadsOnScreenOverTheSignWhileItShows) {
    enter();
    ASSERT_FALSE(HasFatalFailure());
    seconds(6.0f);  // the opening flight is back with the doctor
    engine::GameObject* sign = bed(1)->FindChild("Money/base/TMP");
    ASSERT_NE(sign, nullptr);
    const game::SignTextCode* code = labelFor(sign);
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(on(code->label)) << "bed 1 is for sale: its price shows";
    EXPECT_EQ(code->label->GetComponent<engine::Text>()->text,
              sign->GetComponent<engine::Text>()->text);
    EXPECT_FALSE(sign->GetComponent<engine::Text>()->text.empty());
    const glm::vec3 seen = code->camera->WorldToScreenPoint(sign->transform().position());
    const glm::vec2 at = code->label->GetComponent<engine::RectTransform>()->screenCenter();
    EXPECT_LT(glm::length(at - glm::vec2(seen.x, seen.y)), 2.0f);
    const game::SignTextCode* hidden = labelFor(bed(0)->FindChild("Money/base/TMP"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(on(hidden->label)) << "bed 0 is not on sale in the opening: no price";
}

}  // namespace
