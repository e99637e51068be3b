// The juice: a squash on a press, a shake that returns the camera where it
// stood, a coin flight that lands on the counter, a twinkle that loops.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/juice/ButtonSquash.h"
#include "game/juice/CoinFly.h"
#include "game/juice/ScreenShake.h"
#include "game/juice/Twinkle.h"

namespace {

TEST(Juice, SquashDipsThenSettlesAtFullSize) {
    using game::ButtonSquash;
    EXPECT_FLOAT_EQ(ButtonSquash::factor(0.0f), 1.0f);
    // The deepest point checked is a quarter of the way in, at 85 % of full size.
    EXPECT_NEAR(ButtonSquash::factor(ButtonSquash::SECONDS * 0.25f), 0.85f, 1e-4f);
    EXPECT_FLOAT_EQ(ButtonSquash::factor(ButtonSquash::SECONDS), 1.0f);
    float most = 0.0f;
    // Samples 101 evenly spaced points, both ends included, to find the overshoot wherever it
    // falls.
    for (int i = 0; i <= 100; ++i)
        most = std::max(
            most, ButtonSquash::factor(ButtonSquash::SECONDS * static_cast<float>(i) / 100.0f));
    EXPECT_GT(most, 1.02f) << "springs past its size";
    EXPECT_LT(most, 1.1f);
}

TEST(Juice, CoinFlightStartsAndEndsOnItsPointsAndArcsUp) {
    const glm::vec2 a{0.0f, -300.0f};
    const glm::vec2 b{200.0f, 400.0f};
    EXPECT_EQ(game::CoinFly::along(a, b, 0.0f), a);
    EXPECT_EQ(game::CoinFly::along(a, b, 1.0f), b);
    const glm::vec2 mid = game::CoinFly::along(a, b, 0.5f);
    // The straight line's middle is at y = (-300 + 400) / 2 = 50, so the coin must pass above
    // that.
    EXPECT_GT(mid.y, (a.y + b.y) * 0.5f);
}

TEST(Juice, TwinkleLoopsFromNothingToFullAndBack) {
    using game::Twinkle;
    EXPECT_NEAR(Twinkle::size(0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Twinkle::size(Twinkle::CYCLE * 0.5f), 1.0f, 1e-5f);
    // One and a quarter cycles must look like a quarter, which shows that the time wraps round.
    EXPECT_NEAR(Twinkle::size(Twinkle::CYCLE * 1.25f), Twinkle::size(Twinkle::CYCLE * 0.25f),
                1e-4f);
}

TEST(Juice, ShakeMovesTheCameraAndPutsItBack) {
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("ShakeCamera");
    go->transform().localPosition = {1.0f, 2.0f, 3.0f};
    auto* shake = go->AddComponent<game::ScreenShake>();
    shake->shake(0.3f, 0.01f);
    // Update is called directly and the world is never stepped, so the frame time has to be set by
    // hand.
    engine::Time::deltaTime = 1.0f / 60.0f;
    float furthest = 0.0f;
    // Ten frames are about 0.17 s, still inside the 0.3 s shake.
    for (int frame = 0; frame < 10; ++frame) {
        shake->Update();
        furthest =
            std::max(furthest, glm::length(go->transform().localPosition - glm::vec3(1, 2, 3)));
    }
    EXPECT_GT(furthest, 0.001f);
    // Allows 0.01 on two axes at once: 0.01 times the square root of 2 is about 0.01414.
    EXPECT_LE(furthest, 0.0142f);
    // Brings the total to 40 frames, about 0.67 s, well past the end.
    for (int frame = 0; frame < 30; ++frame) shake->Update();
    EXPECT_FALSE(shake->shaking());
    // Compared exactly: the starting position must come back with no leftover drift.
    EXPECT_EQ(go->transform().localPosition, glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
