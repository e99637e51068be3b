#pragma once
// Coins that fly from where money is counted to the money counter while the
// result screen counts the day's pay. The coins are a fixed set of images
// under this object (a full-screen rectangle), reused in turn; the count
// and the pay are the result screen's alone.
#include <array>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ResultCode;

class CoinFly : public engine::Component {
  public:
    static constexpr int COINS = 8;
    static constexpr float FLIGHT_SECONDS = 0.45f;
    static constexpr float INTERVAL = 0.07f;
    // The state in which the result screen counts the money up.
    static constexpr int COUNTING_STATE = 1;

    ResultCode* resultCode = nullptr;
    engine::ObjectHandle from;  // where the coins start
    std::array<engine::GameObject*, COINS> coins{};

    void Start() override;
    void Update() override;
    // The money counter's coin on the shared screen layer, where coins land.
    [[nodiscard]] engine::GameObject* target() const;
    // Where a coin is `k` (0..1) of the way along its flight, arcing upwards.
    [[nodiscard]] static glm::vec2 along(glm::vec2 start, glm::vec2 end, float k);

  private:
    void launch();
    std::array<float, COINS> age_{};
    float wait_ = 0.0f;
    int next_ = 0;
};

}  // namespace game
