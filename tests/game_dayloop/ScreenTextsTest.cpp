// Every label the screens show goes through the texts table: a Japanese
// device reads the Japanese entries, any other device the default ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dayloop/ShopCode.h"
#include "game/main/LangCode.h"
#include "game/main/MainCode.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/SimulatedServices.h"

namespace {

struct Language {
    const char* code;
    int entry;  // the table entry this device reads
};

class ScreenTexts : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        testing_support::GameHarness::Options options;
        options.language = GetParam().code;
        game_ = std::make_unique<testing_support::GameHarness>(options);
        game_->boot();
        ASSERT_TRUE(game_->stepUntilScene("intro", 60 * 30));
        lang_ = engine::GameObject::FindComponent<game::LangCode>("LangCode");
        ASSERT_NE(lang_, nullptr);
    }
    void TearDown() override { game_.reset(); }

    // Every text on screen now that is an entry of some table must be the
    // entry of this device's language.
    void expectOnlyThisLanguage(const std::string& screen) {
        const int other = 1 - GetParam().entry;
        int fromTable = 0;
        for (const auto& object : engine::World::current().objects()) {
            if (object->isDestroyed() || !object->activeInHierarchy()) continue;
            auto* text = object->GetComponent<engine::Text>();
            if (!text || text->text.empty()) continue;
            for (std::string_view field : game::LangCode::fieldNames()) {
                const auto& table = *lang_->texts(field);
                if (table[0] == table[1]) continue;
                fromTable += text->text == table[static_cast<std::size_t>(GetParam().entry)];
                EXPECT_NE(text->text, table[static_cast<std::size_t>(other)])
                    << screen << ": \"" << object->name << "\" shows " << field
                    << " in the other language";
            }
        }
        EXPECT_GT(fromTable, 0) << screen << " shows no label of the table";
    }

    void open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(game_->stepUntilScene(scene, 10));
        game_->step(60 * 8);  // the screen settles and offers its buttons
    }

    testing_support::SimulatedServices services_;  // installed before the game, gone after it
    std::unique_ptr<testing_support::GameHarness> game_;
    game::LangCode* lang_ = nullptr;
};

TEST_P(ScreenTexts, EveryScreenSpeaksTheDevicesLanguage) {
    game_->step(90);
    expectOnlyThisLanguage("home");
    engine::GameObject* settings =
        engine::GameObject::FindComponent<game::MainCode>("MainCode")->objectUISettingsWindow;
    ASSERT_NE(settings, nullptr);
    settings->SetActive(true);
    game_->step(2);
    expectOnlyThisLanguage("settings");
    settings->SetActive(false);
    for (const char* scene : {"result", "reward_item", "shop"}) {
        open(scene);
        expectOnlyThisLanguage(scene);
    }
}

// The shop's pages show a picture in both languages, never a blank page.
TEST_P(ScreenTexts, EveryShopPageHasItsPicture) {
    open("shop");
    for (int p = 0; p < game::ShopCode::PAGE_MAX; ++p) {
        const std::string path = "Canvas/ItemWindow/ItemWindowPos/window" + std::to_string(p);
        engine::GameObject* page = engine::GameObject::Find(path);
        ASSERT_NE(page, nullptr) << path;
        auto* image = page->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->sprite, nullptr) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenTexts,
                         ::testing::Values(Language{"en", 0}, Language{"ja", 1}),
                         [](const auto& testCase) { return std::string(testCase.param.code); });

}  // namespace
