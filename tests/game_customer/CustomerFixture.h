#pragma once
// A headless world with the two objects the customer model looks up
// ("MainCode", "DataCode", both kept from starting so their tables and
// fields stay as a test sets them) and the customer prefab in a chosen mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/data/DataCode.h"
#include "game/main/MainCode.h"
#include "scenes/prefabs/CustomerPrefab.h"

struct Step {
    int game;
    std::string data;  // the Data cell as the package delivers it ("" leaves it empty)
};

class CustomerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::setCapture(true);
        engine::Debug::clearCaptured();
        world.beginBatch();
        main = engine::GameObject::Create("MainCode")->AddComponent<game::MainCode>();
        data = engine::GameObject::Create("DataCode")->AddComponent<game::DataCode>();
        main->enabled = false;  // no save data, no screen furniture
        data->enabled = false;  // keep the tables this test fills
        world.endBatch();
        data->allocateTables();
        setCustomer(0, {0, 0, 0, 0, 0, -1, 0});
        setDay(0, 0, {}, 0);
    }

    void TearDown() override { engine::Debug::setCapture(false); }

    // Customer row: Hair, Skin, Eye, EyeBrow, Wear, ACC (-1 empty), NoseWide.
    void setCustomer(int row, std::vector<int> v) {
        const int base = row * game::DataCode::CUSTOMERS_TABLE_ROW;
        cell(data->DATA_CUSTOMERS_TABLE, base, std::to_string(row));
        cell(data->DATA_CUSTOMERS_TABLE, base + 1, "customer");
        for (int i = 0; i < 7; ++i)
            cell(data->DATA_CUSTOMERS_TABLE, base + 2 + i,
                 i == 5 && v[5] == -1 ? std::string()
                                      : std::to_string(v[static_cast<std::size_t>(i)]));
    }

    void setDay(int row, int customer, const std::vector<Step>& steps, int introEyeClose) {
        const int base = row * game::DataCode::DAYS_TABLE_ROW;
        for (int c = 0; c < game::DataCode::DAYS_TABLE_ROW; ++c)
            data->DATA_DAYS_TABLE_A[static_cast<std::size_t>(base + c)].reset();
        cell(data->DATA_DAYS_TABLE_A, base, std::to_string(row));
        cell(data->DATA_DAYS_TABLE_A, base + 1, std::to_string(row + 1));
        cell(data->DATA_DAYS_TABLE_A, base + 2, std::to_string(customer));
        for (std::size_t k = 0; k < steps.size(); ++k) {
            cell(data->DATA_DAYS_TABLE_A, base + 3 + 2 * static_cast<int>(k),
                 std::to_string(steps[k].game));
            cell(data->DATA_DAYS_TABLE_A, base + 4 + 2 * static_cast<int>(k), steps[k].data);
        }
        cell(data->DATA_DAYS_TABLE_A, base + 22, std::to_string(introEyeClose));
    }

    // Builds the customer in `mode` and runs its set-up, as a scene's first frame does.
    void build(const std::string& mode) {
        parts = scenes::CustomerPrefab::Build(nullptr, mode);
        woman = parts.womanCode;
        woman->setup();
    }

    engine::SkinnedMeshRenderer* body() const {
        return woman->objectWears[static_cast<std::size_t>(woman->current_wear_skin)]
            ->GetComponent<engine::SkinnedMeshRenderer>();
    }
    static float weight(const engine::SkinnedMeshRenderer* skin, const char* shape) {
        const int index = skin->GetBlendShapeIndex(shape);
        EXPECT_GE(index, 0) << shape;
        return skin->GetBlendShapeWeight(index);
    }
    float bodyWeight(const char* shape) const { return weight(body(), shape); }
    float faceWeight(const char* shape) const { return weight(parts.smrFace, shape); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
    }

    engine::World world;
    game::MainCode* main = nullptr;
    game::DataCode* data = nullptr;
    scenes::CustomerPrefab::Parts parts;
    game::WomanCode* woman = nullptr;

  private:
    static void cell(game::DataCode::Table& table, int index, const std::string& text) {
        auto& c = table[static_cast<std::size_t>(index)];
        if (text.empty())
            c.reset();
        else
            c = text;
    }
};
